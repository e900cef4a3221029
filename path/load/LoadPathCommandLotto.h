#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/command/AbstractCommand.h"
#include "path/load/ILoadPathCommand.h"

namespace Vexlo::Lotto::Net {
class LoadLottoPathService;
}

namespace Vexlo::Lotto::Path {

// Loads the configured lotto path's next element with the lotto load-path call. Only Node is set;
// the status, type and template stay none.
class LoadPathCommandLotto : public Tarsil::Command::AbstractCommand, public ILoadPathCommand {
public:
    Tarsil::Command::ICommand& AsCommand() override { return *this; }
    Engine::Event<>& OnLoadPathComplete() override { return m_OnLoadPathComplete; }
    Engine::Event<>& OnLoadPathFailure() override { return m_OnLoadPathFailure; }
    const std::optional<std::string>& Status() const override { return m_Status; }
    const std::optional<std::string>& Type() const override { return m_Type; }
    const std::optional<std::string>& Template() const { return m_Template; }
    std::shared_ptr<Data::INodeData> Node() const override { return m_Node; }
    const std::optional<std::string>& ErrorImagePath() const override { return m_ErrorImagePath; }

    void SetStatus(const std::optional<std::string>& value) { m_Status = value; }
    void SetType(const std::optional<std::string>& value) { m_Type = value; }
    void SetTemplate(const std::optional<std::string>& value) { m_Template = value; }
    void SetNode(const std::shared_ptr<Data::INodeData>& value) { m_Node = value; }
    void SetErrorImagePath(const std::optional<std::string>& value) { m_ErrorImagePath = value; }

protected:
    void ExecuteActual() override;
    void DisposeSelf() override;
    void DisposeService();
    void DisposeEvents();
    // Raises the event of the outcome; the keno load raises none.
    virtual void DispatchOutcome(bool succeeded);

    Engine::Event<> m_OnLoadPathComplete;
    Engine::Event<> m_OnLoadPathFailure;

private:
    std::optional<std::string> m_Status;
    std::optional<std::string> m_Type;
    std::optional<std::string> m_Template;
    std::shared_ptr<Data::INodeData> m_Node;
    std::optional<std::string> m_ErrorImagePath;
    std::shared_ptr<Net::LoadLottoPathService> m_Service;
};

// The keno path's load: the same lotto call with the same configured path id. It sets Node on
// success and completes either way, raising neither event.
class LoadPathCommandKeno : public LoadPathCommandLotto {
protected:
    void DispatchOutcome(bool) override {}
    void DisposeSelf() override;
};

}  // namespace Vexlo::Lotto::Path

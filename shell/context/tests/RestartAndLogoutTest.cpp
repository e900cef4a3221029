/*
 * Checks how the app context restarts the app and logs a player out. A restart turns the black
 * overlay on at once, then disposes the application object and loads the restart scene. A logout
 * first deletes the player file; if that works it wipes the pending player and restarts, otherwise
 * it asks for a fatal screen and leaves the player alone. The fixture builds a context by hand
 * with the parts a restart touches and counts loads of the restart scene. Time moves only when a
 * test calls Advance, so the tests can look at the state before and after the delay.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "accounts/signin/ZombluUserLoginUtil.h"
#include "engine/core/SceneManager.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"
#include "framework/application/TApplication.h"
#include "framework/content/ContentGroup.h"
#include "framework/content/ContentManager.h"
#include "framework/core/EventHandlerExtensions.h"
#include "platform/webview/InAppBrowserStandIn.h"
#include "server/data/GenericErrorDataVO.h"
#include "server/data/LocalUserVO.h"
#include "server/data/UserDataVO.h"
#include "server/net/ServerConstants.h"
#include "shell/app/ContentGroupTable.h"
#include "shell/context/AppContent.h"

using Vexlo::Lotto::AppContent;

namespace {

// One frame at 60 frames per second, used as slack around the restart delay.
constexpr double kFrame = 1.0 / 60.0;

// The application object without its start-up: the restart only has to dispose it.
class QuietApplication : public Tarsil::Core::TApplication {
public:
    // Empty, so that adding the component does not start the app.
    void OnCreate() override {}
};

// Makes a file that this process cannot delete: immutable where the process may set that flag (a
// root user), else read-only through its folder. Undone with the object.
class UndeletableFile {
public:
    explicit UndeletableFile(const std::string& path) : m_Path(path) {
        // The file has to be written first: once the flag or the folder mode is set, it could no
        // longer be created or changed.
        Engine::FileSystem::WriteAllText(path, "player");
        // A read-only descriptor is enough to read and set the inode flags.
        const int fd = ::open(path.c_str(), O_RDONLY);
        int flags = 0;
        if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // Adds the one bit to the flags just read, so the file's other flags survive.
            flags |= FS_IMMUTABLE_FL;
            m_Immutable = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        if (fd >= 0) ::close(fd);
        // Fallback when the flag could not be set. Deleting a file needs write permission on its
        // folder and not on the file, so the folder is what becomes read-only.
        if (!m_Immutable) m_Folder = ::chmod(Folder().c_str(), 0555) == 0;
    }
    // Runs on every way out of the test, including a skip or a failed ASSERT. Without it the file
    // could not be deleted after the test either.
    ~UndeletableFile() {
        if (m_Immutable) {
            const int fd = ::open(m_Path.c_str(), O_RDONLY);
            int flags = 0;
            if (fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
                flags &= ~FS_IMMUTABLE_FL;
                ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
            }
            if (fd >= 0) ::close(fd);
        }
        if (m_Folder) ::chmod(Folder().c_str(), 0755);
    }
    // Whether a delete really fails here (a link is refused for the same reasons).
    bool Holds() const {
        // Tries a hard link instead of a delete, because a delete that succeeded would destroy the
        // file the test is about. A link that does get made is removed again.
        const std::string probe = m_Path + ".probe";
        if (::link(m_Path.c_str(), probe.c_str()) != 0) return true;
        ::unlink(probe.c_str());
        return false;
    }

private:
    std::string Folder() const { return std::filesystem::path(m_Path).parent_path().string(); }
    std::string m_Path;
    // Tells the destructor which step to undo. At most one of the two flags is set, as the folder
    // is only touched when the immutable flag failed.
    bool m_Immutable = false;
    bool m_Folder = false;
};

// Kept outside the fixture so that the registered scene loader needs no pointer to a test object.
// It is set back to zero before each count.
int s_RestartSceneLoads = 0;

class RestartAndLogoutTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Puts the player file into a temporary folder of this test, before any test writes or
        // deletes it.
        Engine::FileSystem::SetPersistentDataPath(dir.str());
        s_RestartSceneLoads = 0;
        Engine::SceneManager::Register(AppContent::RESTART_SCENE_NAME, [] { ++s_RestartSceneLoads; });
        MakeContext(true);
    }

    // A context as the application object leaves it: the overlay camera off and kept across
    // scene loads, the content groups up, the application object set.
    void MakeContext(bool init) {
        auto app = AppContent::Instance();
        app->Environment = Vexlo::Lotto::Data::ServerConstants::ENVIRONMENT_LOCAL();
        auto overlay = Engine::SceneObject::Create("Black Overlay Camera");
        overlay->KeepAcrossSceneLoads();
        // Starts off, so a test that finds it on knows that the restart did it.
        overlay->SetActive(false);
        app->BlackOverlayCamera = overlay->AddComponent<Engine::Camera>();
        app->ContentManager = Make<Tarsil::Content::ContentManager>();
        Vexlo::Lotto::ContentGroupTable::CreateContentGroups(*app->ContentManager, nullptr);
        for (const auto& group : app->ContentManager->ContentGroups())
            group->SceneObject()->KeepAcrossSceneLoads();
        auto host = Engine::SceneObject::Create("Application");
        // The context's pointer has to be locked before use, so it does not keep the application
        // alive by itself.
        app->QuibboApplication = host->AddComponent<QuietApplication>();
        // Passing false leaves the context as it is before Init, which the restart must also cope
        // with.
        if (init) app->Init();
    }

    static bool OverlayOn() {
        // Asks for the instance anew on each call, so the answer is right after a test has
        // disposed the context and built another.
        return AppContent::Instance()->BlackOverlayCamera->sceneObject()->activeSelf();
    }
    // True only if every group is active; one hidden group is enough for false.
    static bool GroupsOn() {
        for (const auto& group : AppContent::Instance()->ContentManager->ContentGroups())
            if (!group->SceneObject()->activeSelf()) return false;
        return true;
    }
    // A page of the in-app browser is open, as when the account page asks for the logout.
    static std::shared_ptr<Platform::WebView::IInAppBrowser> OpenBrowser() {
        // Returns the shared current browser, so a test can see afterwards that the logout closed
        // it.
        auto browser = Platform::WebView::InAppBrowser::Current();
        browser->Open("https://account.test/", true);
        return browser;
    }
    // Gives each field that the logout test reads back a value, so a wiped field can be told from
    // one that was never set.
    static void FillPendingPlayer() {
        auto& user = *AppContent::Instance()->PendingLocalLoadUserData;
        user.GMT = "G-7";
        user.UserType = 2;
        user.EmailAddress = "a@b.test";
        user.SetEmailHash("hash");
        user.ConfirmedEmailAddress = "a@b.test";
        user.FacebookID = "fb";
        user.FacebookFriendCount = 3;
        user.IsFacebookConnected = true;
        user.IsFullRegistered = true;
        user.SetAuthTicket("ticket");
        user.SetFullName("Ann Lee");
    }
    Engine::Testing::TempDir dir;
};

TEST_F(RestartAndLogoutTest, RestartBlackensAtOnceAndLoadsTheRestartSceneLater) {
    struct Case {
        const char* name;
        bool init;
        double notYet;  // seconds after the request when the scene has not loaded yet
        // After Init the load must fall between 0.5 - 2/60 = about 0.467 and 0.5 + 3/60 = 0.55
        // seconds, which allows the half-second delay a few frames of slack. Before Init the
        // window is 0 to 0.05 seconds.
        double loadedBy;
    };
    // Before Init the restart still happens, on the next frame, instead of leaving a black screen.
    for (const Case& c : {Case{"after Init", true, 0.5 - 2 * kFrame, 0.5 + 3 * kFrame},
                          Case{"before Init", false, 0, 3 * kFrame}}) {
        SCOPED_TRACE(c.name);
        // Replaces the context from SetUp or from the round before, since the second case needs
        // one on which Init has not run.
        AppContent::Instance()->Dispose();
        MakeContext(c.init);
        s_RestartSceneLoads = 0;
        auto app = AppContent::Instance();
        // The strong pointer keeps the object alive, so that it can still be asked whether it was
        // disposed.
        auto application = app->QuibboApplication.lock();
        app->IsAppStartUpComplete = true;
        int signInEnds = 0;
        Vexlo::Lotto::Login::ZombluUserLoginUtil::OnLoginFlowSuccess.Add([&] { ++signInEnds; });

        app->HandleRestart();
        EXPECT_TRUE(OverlayOn()) << "black at once";
        Advance(c.notYet);
        EXPECT_EQ(s_RestartSceneLoads, 0);
        EXPECT_FALSE(application->IsDisposed());
        // Advances by the rest only, so the total since the request is loadedBy.
        Advance(c.loadedBy - c.notYet);
        EXPECT_EQ(s_RestartSceneLoads, 1);
        EXPECT_TRUE(application->IsDisposed());
        // The test still holds the application, so a null here means that the context cleared its
        // own pointer.
        EXPECT_EQ(app->QuibboApplication.lock(), nullptr);
        EXPECT_FALSE(app->IsAppStartUpComplete);
        EXPECT_TRUE(OverlayOn()) << "the new run takes the overlay off";
        // Raises the sign-in event after the restart. The listener added above must be gone by
        // then, or the count would go to 1.
        Dispatch(Vexlo::Lotto::Login::ZombluUserLoginUtil::OnLoginFlowSuccess, nullptr);
        EXPECT_EQ(signInEnds, 0) << "no listener of the old run hears the next sign-in";
        // Runs well past the delay, so that a second load would be counted.
        Advance(1);
        EXPECT_EQ(s_RestartSceneLoads, 1) << "once";
    }
}

// Two records of the player are involved. The pending one is wiped within Logout itself and keeps
// its GMT and UserType; the signed-in one stays intact until the restart runs and then loses these
// two as well.
TEST_F(RestartAndLogoutTest, LogoutDeletesThePlayerFileWipesTheIdentityAndRestarts) {
    for (bool fileExists : {true, false}) {
        SCOPED_TRACE(fileExists ? "saved player" : "no file: nothing to delete is no failure");
        AppContent::Instance()->Dispose();
        MakeContext(true);
        s_RestartSceneLoads = 0;
        auto app = AppContent::Instance();
        const std::string path = app->GetLocalUserDataFilePath();
        if (fileExists) Engine::FileSystem::WriteAllText(path, "player");
        FillPendingPlayer();
        // The pointer is kept over the restart, so the checks at the end look at the same record
        // and show that it was wiped in place.
        auto user = app->UserData();
        user->SetUserType(2);
        user->FacebookID = "fb";
        user->SetIsFullRegistered(true);
        user->SetGMT("G-7");
        user->SetIsFacebookConnected(true);

        auto browser = OpenBrowser();
        app->Logout();
        EXPECT_FALSE(browser->IsOpen());
        EXPECT_FALSE(Engine::FileSystem::FileExists(path));
        EXPECT_TRUE(app->DialogRequests().empty());
        // The groups are hidden and the overlay is on as soon as Logout returns, before any time
        // has passed.
        EXPECT_FALSE(GroupsOn());
        EXPECT_TRUE(OverlayOn());

        auto& pending = *app->PendingLocalLoadUserData;
        EXPECT_EQ(pending.EmailAddress, "");
        EXPECT_EQ(pending.EmailHash(), "");
        EXPECT_EQ(pending.ConfirmedEmailAddress, "");
        EXPECT_EQ(pending.FacebookID, "");
        EXPECT_EQ(pending.FacebookFriendCount, 0);
        EXPECT_FALSE(pending.IsFacebookConnected);
        EXPECT_FALSE(pending.IsFullRegistered);
        EXPECT_EQ(pending.AuthTicket(), std::nullopt);
        EXPECT_FALSE(pending.HasActualFullName());
        EXPECT_EQ(pending.GMT, "G-7") << "kept";
        EXPECT_EQ(pending.UserType, 2) << "kept";

        EXPECT_EQ(user->UserType(), 2) << "the signed-in record is wiped with the restart";
        Advance(0.5 + 3 * kFrame);
        EXPECT_EQ(s_RestartSceneLoads, 1);
        // The wiped type is -1, not the guest's 0, and ShouldValidateAuth is on again.
        EXPECT_EQ(user->UserType(), -1);
        EXPECT_EQ(user->FacebookID, "");
        EXPECT_FALSE(user->IsFullRegistered());
        EXPECT_TRUE(user->ShouldValidateAuth);
        EXPECT_EQ(user->GMT(), "");
        EXPECT_FALSE(user->IsFacebookConnected());
    }
}

TEST_F(RestartAndLogoutTest, AFailedDeleteStopsTheLogoutAndTheFatalScreenStillRestarts) {
    auto app = AppContent::Instance();
    const std::string path = app->GetLocalUserDataFilePath();
    // Created before the logout and alive until the test ends, so the delete fails throughout; the
    // destructor then lifts the lock.
    UndeletableFile file(path);
    // A process that can delete the file in spite of the lock cannot bring about the failure, so
    // the test is skipped rather than failed.
    if (!file.Holds()) GTEST_SKIP() << "this process can delete any file";
    FillPendingPlayer();
    app->UserData()->SetGMT("G-7");

    auto browser = OpenBrowser();
    app->Logout();
    EXPECT_FALSE(browser->IsOpen()) << "nothing covers the fatal screen";
    // Must stop the test on failure, as entry 0 is read next.
    ASSERT_EQ(app->DialogRequests().size(), 1u);
    const auto& fatal = app->DialogRequests()[0];
    EXPECT_EQ(fatal.kind, AppContent::DialogRequest::Kind::Fatal);
    EXPECT_EQ(fatal.vo->MessageKey, "CP_FE_UNABLE_TO_LOGOUT");
    EXPECT_EQ(fatal.errorContext, "WipeLocalDataFailed");
    EXPECT_EQ(fatal.errorURL, path);
    // Only checked for being present, as its wording is not fixed by the test.
    EXPECT_FALSE(fatal.errorDetail.empty());

    // One second is twice the restart delay, so a restart that had been requested would have
    // happened by now.
    Advance(1);
    EXPECT_EQ(s_RestartSceneLoads, 0) << "no restart into the same player";
    EXPECT_EQ(app->RestartCount(), 0);
    EXPECT_TRUE(GroupsOn()) << "the fatal screen shows over the app";
    EXPECT_FALSE(OverlayOn());
    EXPECT_TRUE(Engine::FileSystem::FileExists(path));
    EXPECT_EQ(app->PendingLocalLoadUserData->EmailAddress, "a@b.test") << "the player stays as it was";

    ASSERT_TRUE(fatal.vo->ShouldShowActionBtnOne);
    EXPECT_EQ(fatal.vo->ActionKeyOne, "Restart!");
    EXPECT_FALSE(fatal.vo->ShouldShowActionBtnTwo);
    // Calls what the button would call; the restart it requests takes the same half second as any
    // other.
    fatal.vo->ActionCallbackOne();
    Advance(0.5 + 3 * kFrame);
    EXPECT_EQ(s_RestartSceneLoads, 1);
    // In the logout test the GMT is empty at this point. The failed logout must leave no wipe
    // behind for this later restart to carry out.
    EXPECT_EQ(app->UserData()->GMT(), "G-7") << "a plain restart wipes nobody";
}

}  // namespace

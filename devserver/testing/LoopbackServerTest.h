#pragma once

#include <gtest/gtest.h>

#include "devserver/Server.h"
#include "engine/testing/EngineTest.h"

namespace Vexlo::DevServer::Testing {

// A clean engine and a scriptable server on 127.0.0.1 for each test. The engine is reset before
// the server stops, so the client's kept-alive connections close and the server stops at once.
class LoopbackServerTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override {
        EngineTest::TearDown();
        server.Stop();
    }

    Server server;
};

}  // namespace Vexlo::DevServer::Testing

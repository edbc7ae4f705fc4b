#pragma once
// A test folder holding a new database that the main window opens at start, with every
// dialog answered by script.
#include "TestEnv.h"

#include "core/Schema.h"
#include "core/Settings.h"
#include "core/ui/Dialogs.h"

namespace kt::test {

class MainWindowFixture : public TempEnvTest {
protected:
    QString path = env.path(QStringLiteral("KTDB.MDB"));

    void SetUp() override
    {
        ui::Dialogs::setScripted(true);
        ui::Dialogs::reset();
        CreateDatabase(path);
        InitSettings();
        WriteSetting(QStringLiteral("KT_Main"), QStringLiteral("DB"), path);
    }
    void TearDown() override
    {
        ui::Dialogs::reset();
        ui::Dialogs::setScripted(false);
    }
};

} // namespace kt::test

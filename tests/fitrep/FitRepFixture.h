#pragma once
// The fitness report editor alone, for the tests of what only its form does.
#include "editor/EditorFixture.h"

namespace kt::test {

class FitRepTest : public EditorFixture {
protected:
    const EditorCase& Case() const override { return FitRepCase(); }
    KT_FitRep* fitrep() const { return qobject_cast<KT_FitRep*>(editor.data()); }
};

} // namespace kt::test

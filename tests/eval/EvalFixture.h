#pragma once
// The evaluation editor alone, for the tests of what only its form does.
#include "editor/EditorFixture.h"

namespace kt::test {

class EvalTest : public EditorFixture {
protected:
    const EditorCase& Case() const override { return EvalCase(); }
    KT_Eval* eval() const { return qobject_cast<KT_Eval*>(editor.data()); }
};

} // namespace kt::test

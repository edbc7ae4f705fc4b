// The forms every shared editor test (TEST_P of EditorTest) runs for.
#include "editor/EditorFixture.h"

namespace kt::test {

INSTANTIATE_TEST_SUITE_P(Forms, EditorTest, ::testing::Values(FitRepCase(), EvalCase()),
                         [](const ::testing::TestParamInfo<EditorCase>& info) { return std::string(info.param.name); });

} // namespace kt::test

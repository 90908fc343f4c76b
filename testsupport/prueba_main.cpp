// prueba_main.cpp - the main of every test program of the suite.
//
// GoogleTest's own main, with one listener more: each test runs on a drive
// of its own (UnidadPrueba), made before the test's fixture and removed after
// it, so that no test, with a fixture or without, reads a setting of the
// user's shell or writes outside a throw-away folder.  CTest runs every test
// with the settings of a user's shell exported (the sealing fixture,
// testsupport/sellado_test.sh), which then checks that user's drive.
#include <gtest/gtest.h>

#include <memory>

#include "prueba_unidad.h"

namespace {

class UnidadDeCadaPrueba : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo &) override { unidad_ = std::make_unique<UnidadPrueba>(); }
    void OnTestEnd(const ::testing::TestInfo &) override { unidad_.reset(); }

private:
    std::unique_ptr<UnidadPrueba> unidad_;
};

}  // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnidadDeCadaPrueba);
    return RUN_ALL_TESTS();
}

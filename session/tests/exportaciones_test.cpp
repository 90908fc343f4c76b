// The exports of the suite's shared library: each of the recorder's
// seventeen is a dynamic symbol under its plain name, and the library's own
// start-up of a session answers as the recorder does (no control file:
// non-zero); the composition's two are there under theirs.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "prueba_unidad.h"

namespace {

TEST(Exportaciones, LasDiecisieteConSuNombreLlano)
{
    void *so = dlopen(VELK_SESIONES_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(so, nullptr) << dlerror();
    const char *nombres[] = {"ses_InicSesiones",      "ses_ComienzoSesion",    "ses_ReproducirSesion",
                             "ses_FinSesion",         "ses_PausaEnLaGrabacion", "ses_GrabaTeclaSesion",
                             "ses_LeeTeclaSesion",    "ses_GrabaCursorSesion", "ses_LeeCursorSesion",
                             "ses_SesionDialogo",     "ses_SesionLinStat",     "ses_SesionMenu",
                             "ses_GrabaSesionEscalas", "ses_LeeSesionEscalas", "ses_SesionVentanas",
                             "ses_SesionCierraMain",  "ses_SesionAceleraBucle"};
    EXPECT_EQ(std::size(nombres), 17u);
    for (const char *n : nombres) EXPECT_NE(dlsym(so, n), nullptr) << n;
    using inic_t = int (*)(void *);
    using tecla_t = int (*)(int *);
    auto inic = reinterpret_cast<inic_t>(dlsym(so, "ses_InicSesiones"));
    auto tecla = reinterpret_cast<tecla_t>(dlsym(so, "ses_LeeTeclaSesion"));
    ASSERT_NE(inic, nullptr);
    ASSERT_NE(tecla, nullptr);
    EXPECT_NE(inic(nullptr), 0);   // the test's drive has no control file
    int t = 5;
    EXPECT_EQ(tecla(&t), 0);
    EXPECT_EQ(t, 5);
}

TEST(Exportaciones, LasDosDeLaComposicionConSuNombreLlano)
{
    void *so = dlopen(VELK_SESIONES_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(so, nullptr) << dlerror();
    for (const char *n : {"lumbra_Lanzar", "lumbra_prueba_periferico"}) {
        void *f = dlsym(so, n);
        EXPECT_NE(f, nullptr) << n;
        Dl_info info = {};
        EXPECT_NE(dladdr(f, &info), 0) << n;   // code the library loaded
    }
}

}  // namespace

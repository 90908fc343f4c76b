// The snap to the job's contour sides as the point entry takes it: the
// point set of a job the program makes carries the contour snap with the
// job as its data, through the snap driver as the point entry calls it
// (annotation's ocom_captura passes the set's own snap and data); the data
// follow the job record when it moves, and the job's release accepts them.
#include <gtest/gtest.h>

#include "cotas.h"
#include "dxccapt.h"
#include "entestad.h"
#include "entpil.h"
#include "epobra.h"
#include "obra.h"
#include "obrapunt.h"
#include "opcont2.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"

namespace {

class CapturaContorno : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        antes_ = *entpil_servicios();
        ep_registra_servicios_obra();   // as the program at its start
        obra_crea(&o, CIERTO, FALSO);
        prueba_grupo_de_plantas(&o, 1);
        // a closed square 0..10
        obra_inserta_contorno(&o, "C");
        o.contorno[0].cerrado = CIERTO;
        for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}})
            obra_anyade_vertice_contorno(&o, 0, prueba_anyade_punto(o.puntos, x, y));
        dxc_pon_capturas_activas(CIERTO);
        shell_ = *ente_tabla();
        ente_shell_t t = shell_;
        t.radio_captura = [] { return 0.5; };   // the aperture, in metres
        ente_registra(&t);
    }
    void TearDown() override
    {
        dxc_pon_capturas_activas(FALSO);
        ente_registra(&shell_);
        obra_libera(&o);
        entpil_registra_servicios(&antes_);
        PruebaObra::TearDown();
    }
    // The snap of the point set, as the point entry asks it ('1' the
    // capture key).
    static const dxc_captura_t *captura(const obra_t *obra, punto_t p)
    {
        return dxc_captura('1', &p, reinterpret_cast<dxc_func_captura_t>(obra->puntos->captura),
                           obra->puntos->datos_app);
    }
    obra_t o{};
    entpil_servicios_t antes_{};
    ente_shell_t shell_{};
};

TEST_F(CapturaContorno, ElConjuntoDePuntosDeLaObraCapturaLosLadosDeSusContornos)
{
    ASSERT_EQ(o.puntos->captura, reinterpret_cast<void *>(opcont2_captura));
    EXPECT_EQ(o.puntos->datos_app, &o);
    const dxc_captura_t *c = captura(&o, {10.0 + 1e-4, 4.0});
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->tipo, 1);
    EXPECT_DOUBLE_EQ(dxc_punto_de_captura(c).x, 10.0);
    EXPECT_DOUBLE_EQ(dxc_punto_de_captura(c).y, 4.0);
    // a hidden contour offers nothing, and far from any side nothing
    o.contorno[0].visible = FALSO;
    EXPECT_EQ(captura(&o, {10.0 + 1e-4, 4.0}), nullptr);
    o.contorno[0].visible = CIERTO;
    EXPECT_EQ(captura(&o, {10.6, 4.0}), nullptr);   // beyond the aperture
    EXPECT_EQ(captura(&o, {5.0, 5.0}), nullptr);
}

// A job made apart and moved into the caller's record (a new job from the
// job dialog): the snap reads the record it moved to.
TEST_F(CapturaContorno, LaCapturaSigueALaObraCuandoSuRegistroSeMueve)
{
    obra_t *movida = new obra_t(o);
    cota_reenlaza_geo_app(movida->puntos, movida);
    EXPECT_EQ(movida->puntos->datos_app, movida);
    o = obra_t{};
    obra_crea(&o, CIERTO, FALSO);   // the old record reused: its own set
    const dxc_captura_t *c = captura(movida, {10.0 + 1e-4, 4.0});
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(dxc_punto_de_captura(c).x, 10.0);
    obra_libera(movida);
    delete movida;
}

// A program without the contour snap (the slot empty) makes jobs without
// one; their point entry takes the templates' snaps alone.
TEST_F(CapturaContorno, SinElServicioLaObraNoTieneCapturaPropia)
{
    entpil_servicios_t s = *entpil_servicios();
    s.opcont2_captura = NULL;
    entpil_registra_servicios(&s);
    obra_t otra{};
    obra_crea(&otra, CIERTO, FALSO);
    EXPECT_EQ(otra.puntos->captura, nullptr);
    EXPECT_EQ(otra.puntos->datos_app, nullptr);
    obra_libera(&otra);
}

}  // namespace

// Tests of the foundation-load label dialog's window, driven by its events
// through the plans environment's slot: a label picked, dragged and dropped
// where it overlaps nothing (the pair written, accepted; the progress text
// on the message line while it runs), a drop onto the
// other column's label refused and the drag going on, a second-button
// click putting the label back, a cancelled dialog, "#921#" once when the
// labels overlap, a foundation shear wall drawn with its centre mark, and
// the dialog saying "not available" without the label sizes.
#include "dgcarcim_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cotas.h"
#include "dialogos.h"
#include "dialogos_prueba.h"
#include "dlginfo.h"
#include "escalas.h"
#include "fncpilar.h"
#include "mui.h"
#include "plat_ventana.h"
#include "prueba_fuentes.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pixel_dialogo.h"
#include "pantalla_prueba.h"
#include "recurgen.h"
#include "tipos_prueba.h"
#include "tplopc.h"
#include "velkmsg.h"
#include "vplan.h"
#include "genusfon.h"
#include "linmens.h"
#include "velkstr.h"

namespace {

guion_prueba_t s_guion;
int16_t observa(qdlog d, qevt) { return s_guion.corre(d); }
// Boxes of other dialogs (the information "#921#") counted and closed.
qdlog s_caja = nullptr;
int s_cajas = 0;
int16_t responde(qdlog d, qevt)
{
    if (d == s_caja) return 1;
    s_caja = d;
    s_cajas++;
    dlg_TerminaDlog(0);
    return 1;
}
BOOL sin_bloqueo() { return FALSO; }

// A mouse event on the plan view at the world point (x, y): boton '1' a
// click, '2' the second button, 0 a move.
void raton(qdlog d, double x, double y, char boton) { raton_en_plano(d, 2, x, y, boton); }

// Label sizes of the construction drawings: every label 0.8 x 0.5 m.
void dim(obra_t *, BOOL, uint16_t, const plcarcim_plano_t *, const defplano_cargcim_t *, double *a, double *h)
{
    *a = 0.8, *h = 0.5;
}
void dim_cuadro(obra_t *o, BOOL p, uint16_t e, const plcarcim_plano_t *pl, const defplano_cargcim_t *c, FILE *,
                double *a, double *h)
{
    dim(o, p, e, pl, c, a, h);
}
void dim_arranques(obra_t *o, uint16_t e, const plcarcim_plano_t *pl, const defplano_cargcim_t *c, double *a,
                   double *h, uint16_t *n)
{
    dim(o, CIERTO, e, pl, c, a, h);
    *n = 1;
}

// The construction drawings' label drawing: the labels it was asked for.
std::vector<std::string> s_contenidos;
void dibuja_contenido(vplan_salida_t *, obra_t *, BOOL es_pilar, uint16_t e, int tipo, double x1, double y1, double,
                      double, const plcarcim_plano_t *, const defplano_cargcim_t *, FILE *)
{
    char b[64];
    snprintf(b, sizeof b, "%s%u:%d (%.2f,%.2f)", es_pilar ? "P" : "M", (unsigned)e + 1, tipo, x1, y1);
    s_contenidos.push_back(b);
}

class DialogoRotulos : public ObraTipos {
protected:
    void SetUp() override
    {
        ObraTipos::SetUp();
        unidad.pon("VELKTEST", "1");
        prueba_instala_fuentes(unidad.actual());
        pantalla_planta_abre(&pantalla_);
        res_InicRecursos("/usr/VELK/Q8W/ENTPIL2", 1);
        o.puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
        cota_inic_geo(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
        en(0.0);
        en(3.0);
        for (auto &d : despl_) std::copy(defecto_, defecto_ + 6, d);
        plcarcim_servicios_t s{};
        s.dim_referencia = dim;
        s.dim_cuadro = dim_cuadro;
        s.dim_arranques = dim_arranques;
        s.dibuja_rotulo = dibuja_contenido;
        plcarcim_registra_servicios(&s);
        s_contenidos.clear();
        pl_.divEscala = 50;   // the plans environment's entry, as its table hands it
        pl_.con_ref_pilares = CIERTO;
        pl_.con_arranques = FALSO;
        pl_.numero = 0;
        s_guion = guion_prueba_t{};
        s_caja = nullptr;
        s_cajas = 0;
        dgcarcim_pon_observador(observa);
        di_PonObservador(responde, nullptr);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        *fncpil_tabla() = fncPilares_t{};
        plcarcim_registra_fnc_pilares();
    }
    void TearDown() override
    {
        *fncpil_tabla() = fncPilares_t{};
        plcarcim_registra_servicios(NULL);
        dgcarcim_pon_observador(NULL);
        di_PonObservador(nullptr, nullptr);
        cota_libera_geo(o.puntos, NULL, NULL);
        mem_free(o.puntos);
        o.puntos = NULL;
        pantalla_planta_cierra(&pantalla_);
        gen_Termina();
        ObraTipos::TearDown();
    }
    // A 0.40 x 0.30 column centred at (x, 0).
    void en(double x)
    {
        const uint16_t p = columna({1}, 0, 0.40);
        const cota_ref_t nulo = cota_punto_nulo();
        o.pilar[p].punto = cota_anyade_coord(&nulo, x, &nulo, 0.0, NULL, NULL, &o.puntos->PunBase, 0);
    }
    BOOL ejecuta()
    {
        return dgcarcim_slot_edita_despl_rotulos(&o, &pl_, despl_, NULL);
    }
    pantalla_planta_t pantalla_{};
    pl_cargas_cim_t pl_{};
    const double defecto_[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
    double despl_[2][6];
};

// P1's reference box at the default pair: anchor (0.21, 0.16), the box
// 0.8 x 0.5 above and to the right of it.  Dropped with the pointer at
// (0.6, 2.0): the anchor there, 0.4 m beyond the right extent (0.2) and
// 1.85 m beyond the upper one (0.15): the pair (1.4, 2.85).
TEST_F(DialogoRotulos, UnRotuloArrastradoYSueltoSinSolapeSeAcepta)
{
    std::string linea;
    s_guion.pasos = {[&](qdlog) {
                         // the message line while the dialog runs
                         char *m = NULL;
                         int16_t t = 0, f = 0;
                         lm_GetMensaje(&m, &t, &f);
                         linea = m != NULL ? m : "";
                         if (m != NULL) cad_libera(m);
                     },
                     [](qdlog d) { raton(d, 0.6, 0.4, '1'); },
                     [](qdlog d) { raton(d, 0.6, 1.2, 0); },
                     [](qdlog d) { raton(d, 0.6, 2.0, 0); },
                     [](qdlog d) { raton(d, 0.6, 2.0, '1'); },
                     [](qdlog) { dlg_TerminaDlog(1); }};
    EXPECT_TRUE(ejecuta());
    // the first painting drew the contents of each column's reference and
    // table in its box (starter bars off); the pick took P1's reference
    // out, the accepted drop's painting drew it where it was dropped
    ASSERT_GE(s_contenidos.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(s_contenidos.begin(), s_contenidos.begin() + 5),
              (std::vector<std::string>{"P1:0 (0.21,0.16)", "P1:1 (-1.01,-0.66)", "P2:0 (3.21,0.16)",
                                        "P2:1 (1.99,-0.66)", "P1:0 (0.21,0.16)"}));
    char soltado[64];   // the box's corner at the anchor of the pair written
    snprintf(soltado, sizeof soltado, "P1:0 (%.2f,%.2f)", 0.2 + despl_[0][0] - 1.0, 0.15 + despl_[0][1] - 1.0);
    EXPECT_NE(std::find(s_contenidos.begin(), s_contenidos.end(), soltado), s_contenidos.end()) << soltado;
    char *dibujando = msg_expande_entorno("#910#");
    EXPECT_NE(linea.find(dibujando), std::string::npos) << linea;
    msg_libera(dibujando);
    EXPECT_NEAR(despl_[0][0], 1.4, 0.05);
    EXPECT_NEAR(despl_[0][1], 2.85, 0.05);
    for (int k = 2; k < 6; k++) EXPECT_EQ(despl_[0][k], defecto_[k]) << k;
    for (int k = 0; k < 6; k++) EXPECT_EQ(despl_[1][k], defecto_[k]) << k;
    EXPECT_EQ(s_cajas, 0);
}

// A drop onto P2's section is refused: the drag goes on and the next drop,
// clear of everything, is taken; a second-button click during another drag
// puts that label back; a cancel answers FALSO.
TEST_F(DialogoRotulos, SueltaRehusadaSigueYBotonSecundarioDevuelve)
{
    s_guion.pasos = {[](qdlog d) { raton(d, 0.6, 0.4, '1'); },
                     [](qdlog d) { raton(d, 2.9, -0.1, 0); },
                     [](qdlog d) { raton(d, 2.9, -0.1, '1'); },   // on P2: refused
                     [&](qdlog) {
                         // the pair follows the pointer while the drag goes on
                         EXPECT_LT(despl_[0][1], 1.0);
                     },
                     [](qdlog d) { raton(d, 0.6, 3.0, 0); },
                     [](qdlog d) { raton(d, 0.6, 3.0, '1'); },   // accepted
                     [](qdlog d) { raton(d, -0.6, -0.4, '1'); },  // P1's load table picked
                     [](qdlog d) { raton(d, -1.5, -1.5, 0); },
                     [](qdlog d) { raton(d, -1.5, -1.5, '2'); },  // put back
                     [](qdlog) { dlg_TerminaDlog(0); }};
    EXPECT_FALSE(ejecuta());
    EXPECT_NEAR(despl_[0][1], 3.85, 0.05);
    EXPECT_EQ(despl_[0][2], defecto_[2]);
    EXPECT_EQ(despl_[0][3], defecto_[3]);
}

// A drop whose anchor lies more than 10 m from the label's attachment
// point is refused.
TEST_F(DialogoRotulos, UnaSueltaAMasDeDiezMetrosSeRehusa)
{
    s_guion.pasos = {[](qdlog d) { raton(d, 0.6, 0.4, '1'); },
                     [](qdlog d) { raton(d, 0.6, 12.0, 0); },
                     [](qdlog d) { raton(d, 0.6, 12.0, '1'); },
                     [](qdlog d) { raton(d, 0.6, 12.0, '2'); },
                     [](qdlog) { dlg_TerminaDlog(1); }};
    EXPECT_TRUE(ejecuta());
    EXPECT_EQ(despl_[0][0], defecto_[0]);
    EXPECT_EQ(despl_[0][1], defecto_[1]);
}

// Labels that overlap on the plan: "#921#" on the first painting only.
TEST_F(DialogoRotulos, LosRotulosSolapadosSeAvisanUnaVez)
{
    despl_[1][0] = -1.01;   // P2's reference leaning left onto its own table
    despl_[1][1] = -1.01;
    s_guion.pasos = {[](qdlog d) {
                         mui_Redibuja(mui_Busca(dlg_GetItem(d, 2)));
                     },
                     [](qdlog) { dlg_TerminaDlog(1); }};
    const std::string m = prueba_mensajes_test(unidad, [&] { EXPECT_TRUE(ejecuta()); });
    const std::string t = "Hay r\xA2tulos que se solapan";
    const size_t p = m.find(t);
    EXPECT_NE(p, std::string::npos) << m;
    EXPECT_EQ(m.find(t, p + 1), std::string::npos) << m;
}

// With a foundation shear wall: the dialog with the walls' own pairs.
class DialogoRotulosPantalla : public DialogoRotulos {
protected:
    void TearDown() override
    {
        if (o.pantallas == &pantallas_) {
            geo_libera(&pantallas_);
            o.pantallas = NULL;
            o.datosPlanosEstr = NULL;
        }
        DialogoRotulos::TearDown();
    }
    BOOL ejecuta_con_pantallas()
    {
        return dgcarcim_slot_edita_despl_rotulos(&o, &pl_, despl_, pan_);
    }
    geoObra_t pantallas_{};
    datosPlanosEstr_t planos_{};
    double pan_[1][6] = {{1.01, 1.01, -1.01, -1.01, 0, 0}};
};

// The window pixel of the world point (x, y) of the plan view.
std::pair<int, int> en_pixels(qdlog d, double x, double y) { return plano_en_pixels(d, 2, x, y); }

// A wall 4 m long and 0.30 thick at (6, 2): its outline 6..10 x 1.85..2.15
// and, at the outline's centre (8, 2), its centre mark: a circle 0.30 wide
// crossed by a line along each axis reaching 0.225 m from the centre; its
// name, a screen character high, stands up and right of (6, 2).  The
// wall's inside away from the mark and under the name (9, 1.95) keeps the
// wall's own colour; the
// centre, a point on each arm and a point of the circle on its diagonal
// take the mark's ink.
TEST_F(DialogoRotulosPantalla, LaPantallaSeDibujaConSuMarcaDeCentro)
{
    prueba_pantalla_recta_en(&o, &pantallas_, &planos_, 6.0, 2.0);
    std::vector<std::pair<std::string, bool>> vistos;
    s_guion.pasos = {[](qdlog) {},
                     [&](qdlog d) {
                         const auto [fx, fy] = en_pixels(d, 9.4, 1.95);
                         const plat_color_t fondo = prueba_pixel_dialogo(d, fx, fy);
                         // ink at the point or at a neighbouring pixel (rounding)
                         auto tinta = [&](double x, double y) {
                             const auto [px, py] = en_pixels(d, x, y);
                             for (int dy = -1; dy <= 1; dy++)
                                 for (int dx = -1; dx <= 1; dx++)
                                     if (prueba_pixel_dialogo(d, px + dx, py + dy) != fondo) return true;
                             return false;
                         };
                         const double r = 0.15 / std::sqrt(2.0);
                         vistos = {{"centro", tinta(8.0, 2.0)},
                                   {"brazo x", tinta(8.2, 2.0)},
                                   {"brazo y", tinta(8.0, 2.1)},
                                   {"circulo", tinta(8.0 + r, 2.0 + r)},
                                   {"lejos del centro", tinta(9.0, 1.95)}};
                     },
                     [](qdlog) { dlg_TerminaDlog(1); }};
    EXPECT_TRUE(ejecuta_con_pantallas());
    ASSERT_EQ(vistos.size(), 5u);
    for (size_t i = 0; i < 4; i++) EXPECT_TRUE(vistos[i].second) << vistos[i].first;
    EXPECT_FALSE(vistos[4].second) << vistos[4].first;
}

TEST_F(DialogoRotulos, SinLosTamanyosDeLosRotulosNoEstaDisponible)
{
    plcarcim_registra_servicios(NULL);
    const std::string m = prueba_mensajes_test(unidad, [&] { EXPECT_FALSE(ejecuta()); });
    EXPECT_NE(m.find("no disponible"), std::string::npos) << m;
    EXPECT_EQ(despl_[0][0], defecto_[0]);
}

}  // namespace

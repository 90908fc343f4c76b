// Tests of the job's plan on screen: the mode's output and its layers, the
// setting-out lines across the window, and the vertical ducts in plan and
// in the 3D view with their end symbols; drawn twice, each leaves the
// screen as it was.
#include "odib.h"
#include "buscapil_marcas.h"
#include "pilares2.h"
#include "prueba_miembro.h"
#include "redib_ep.h"

#include <gtest/gtest.h>

#include "genusfon.h"
#include "prueba_unidad.h"
#include <filesystem>
#include "arbobra.h"
#include "condarb.h"
#include "cotacond.h"
#include "cotas.h"
#include "obragrup.h"
#include "linmens.h"
#include "obra.h"
#include "obracond.h"
#include "obrapil.h"
#include "piezas.h"
#include "pilares.h"
#include "placas.h"
#include "prueba_pilar.h"
#include "ep2menu.h"
#include <cmath>
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "obrapunt.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_pantalla_planta.h"
#include "prueba_fuentes.h"
#include "punto.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vplan.h"
#include "cotavist.h"
#include "cotadib.h"
#include "geoobra.h"
#include "vplan_primitivas.h"
#include "vplan_atributos.h"
#include "plat_dibujo.h"
#include "atrib.h"
#include "zonas.h"

namespace {

// ENPRUEBA's debug files go to the current folder, which every test of
// this program shares when they run side by side: a test that looks at
// them works in its own drive's folder, so that no other test sees or
// removes its files.
class EnCarpetaPropia {
public:
    explicit EnCarpetaPropia(const std::filesystem::path &p) : antes_(std::filesystem::current_path())
    {
        std::filesystem::current_path(p);
    }
    ~EnCarpetaPropia() { std::filesystem::current_path(antes_); }

private:
    std::filesystem::path antes_;
};

class Plano : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, CIERTO);
        prueba_grupo_de_plantas(&o, 1);   // group 1 at 3 m
        prueba_grupo_de_plantas(&o, 1);   // group 2 at 6 m
        msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);   // the prompt line's texts
        prueba_instala_fuentes(unidad.actual());   // the lines' names
        pantalla_planta_abre(&pantalla_);
        salida_ = vplpanta_pantalla_entorno();
        ventana(0, 0, 20, 20);
        // the plan's own elements, without the job's dimension chains
        // (shown at start; their drawing has tests of its own)
        if (cvis_visibles()) cvis_alterna_visibles();
    }
    void TearDown() override
    {
        if (!cvis_visibles()) cvis_alterna_visibles();
        odib_quita_vista();
        for (uint16_t i = 0; i < o.numConductosVert; i++)
            for (uint16_t k = 0; k < o.conductoVert[i].numPlantas; k++)
                for (auto &v : o.conductoVert[i].planta[k].valor)
                    if (v.valor != nullptr) {
                        mem_free(v.valor);
                        v.valor = nullptr;
                        v.tipo = 0;
                    }
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(nullptr, -1);
        obra_libera(&o);
        gen_Termina();   // the glyph files are on this test's drive
        PruebaObra::TearDown();
    }
    void ventana(double x0, double y0, double x1, double y1)
    {
        punto_t a = {x0, y0}, b = {x1, y1};
        esc_CambiaVentanaPantalla(&a, &b);
        vplpanta_cambia_ventana_pant(salida_, ZONA_PANTALLA);
    }
    static int tinta(double x0, double y0, double x1, double y1) { return pantalla_planta_tinta(x0, y0, x1, y1); }
    void linea(const char *nombre, double c, char direccion)
    {
        const uint16_t p = prueba_anyade_punto(o.puntos, direccion == 'H' ? 0 : c, direccion == 'H' ? c : 0, COTA_HORVER,
                                               direccion);
        ASSERT_TRUE(obra_inserta_linea_replanteo(&o, nombre, p));
    }
    // A duct on a point, from the foundation to group 2.
    uint16_t conducto(double x, double y, int32_t tipo, double d0, double d1)
    {
        conductoVert_t c;
        obra_conducto_defecto(&o, &c);
        for (uint16_t k = 0; k < c.numPlantas; k++) {
            c.planta[k].tipo = tipo;
            c.planta[k].dim[0] = d0;
            c.planta[k].dim[1] = d1;
        }
        const uint16_t i = obra_inserta_conducto(&o, &c, prueba_anyade_punto(o.puntos, x, y));
        mem_free(c.planta);
        return i;
    }
    void elemento(uint16_t i, bool arriba, uint32_t tipo, int16_t modo)
    {
        conductoVert_t *c = &o.conductoVert[i];
        planta_conducto_t *pl = &c->planta[arriba ? c->numPlantas - 1 : 0];
        auto &v = pl->valor[arriba ? 1 : 0];
        if (v.valor != nullptr) mem_free(v.valor);
        v.valor = nullptr;
        cond_elemento_t e{};
        e.tipo = tipo;
        if (tipo == ELEM_VENTILADOR) e.datos.ventilador.modo = modo;
        arbobra_valor_de_elemento(&e, &pl->valor[arriba ? 1 : 0].tipo, &pl->valor[arriba ? 1 : 0].valor);
    }
    obra_t o{};
    pantalla_planta_t pantalla_;
    vplan_salida_t *salida_ = nullptr;
};

// The mode's own output: six layers, one after the other, the last the
// highest of the output; the name check of the job closes what it opened.
TEST_F(Plano, LaSalidaDelModoTieneSusSeisCapas)
{
    vplan_salida_t *s = odib_abre_salida();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(vplan_salida(s), SALIDA_PANTALLA);
    for (int k = 1; k < ODIB_NUM_CAPAS; k++) EXPECT_EQ(odib_capa(k), odib_capa(k - 1) + 1) << k;
    // then the dimension lines' two layers
    EXPECT_EQ(cdib_capa_cotas(), odib_capa(ODIB_CAPA_COND_HORZ) + 1);
    EXPECT_EQ(cdib_capa_segmentos(), odib_capa(ODIB_CAPA_COND_HORZ) + 2);
    EXPECT_EQ(s->m_CapaMasAlta, odib_capa(ODIB_CAPA_COND_HORZ) + 2);
    // drawn on it, a line is inked as on the environment's output
    pantalla_planta_blanco();
    linea("A", 5, 'V');
    odib_dibuja_linea_replanteo(s, &o, 0);
    EXPECT_GT(tinta(4.9, 8, 5.1, 12), 0);
    odib_cierra_salida(s);
}

TEST_F(Plano, LasLineasDeReplanteoCruzanLaVentana)
{
    linea("A", 5, 'V');
    linea("B", 8, 'H');
    linea("FUERA", 30, 'V');
    pantalla_planta_blanco();
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_GT(tinta(4.9, 1, 5.1, 3), 0) << "vertical, abajo";
    EXPECT_GT(tinta(4.9, 11, 5.1, 13), 0) << "vertical, arriba";
    EXPECT_GT(tinta(8, 7.9, 12, 8.1), 0) << "horizontal";
    EXPECT_EQ(tinta(8, 9, 12, 12), 0) << "nada entre ellas";
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0) << "dos veces se borra";
    // not in the overview zone, nor in the 3D view, nor in a group where hidden
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_MAPA);
    vplpanta_activa_zona(salida_, ZONA_PANTALLA);
    EXPECT_EQ(tinta(4.9, 1, 5.1, 3), 0);
    odib_vista_3d(&o, 2);
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    odib_vista_grupo(&o, 1);
    o.lineaRepl[0].visible_en_grupos[1] = FALSO;
    odib_dibuja_linea_replanteo(salida_, &o, 0);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    odib_dibuja_linea_replanteo(salida_, &o, 1);
    EXPECT_GT(tinta(8, 7.9, 12, 8.1), 0);
}

// A line standing on a point of another kind is skipped, and said once.
TEST_F(Plano, UnaLineaSinDireccionSeAvisaUnaVezYNoSeDibuja)
{
    // as a damaged job would hold it: the line on a point of coordinates
    linea("MAL", 5, 'V');
    o.lineaRepl[0].punto = prueba_anyade_punto(o.puntos, 5, 5);
    pantalla_planta_blanco();
    lm_Mensaje("%s", "");
    odib_dibuja_linea_replanteo(salida_, &o, 0);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    char *m = nullptr;
    int16_t t, f;
    lm_GetMensaje(&m, &t, &f);
    ASSERT_NE(m, nullptr);
    EXPECT_NE(std::string(m).find("MAL"), std::string::npos) << m;
    cad_libera(m);
    m = nullptr;
    lm_Mensaje("%s", "");
    odib_dibuja_linea_replanteo(salida_, &o, 0);
    lm_GetMensaje(&m, &t, &f);
    EXPECT_STREQ(m != nullptr ? m : "", "");
    if (m != nullptr) cad_libera(m);
}

// In plan a circular duct is its circle of the diameter, a rectangular one
// its outline; in the group view only in the groups it rises through.
TEST_F(Plano, LosConductosVerticalesEnPlanta)
{
    conducto(10, 10, COND_CIRCULAR, 2.0, 0.0);
    conducto(4, 4, COND_RECTANGULAR, 2.0, 1.0);
    pantalla_planta_blanco();
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_GT(tinta(10.9, 9.9, 11.1, 10.1), 0) << "circulo";
    EXPECT_EQ(tinta(9.7, 9.7, 10.3, 10.3), 0) << "dentro del circulo";
    EXPECT_EQ(tinta(11.3, 9.9, 11.5, 10.1), 0) << "fuera del circulo";
    EXPECT_GT(tinta(2.9, 3.0, 3.1, 4.0), 0) << "lado izquierdo del rectangulo";
    EXPECT_GT(tinta(3.5, 4.4, 4.5, 4.6), 0) << "lado superior del rectangulo";
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    for (uint16_t g : {1, 2}) {
        odib_vista_grupo(&o, g);
        odib_dibuja_conducto_vertical(salida_, &o, 0, ODIB_ZONA_DIBUJO);
        EXPECT_GT(tinta(10.9, 9.9, 11.1, 10.1), 0) << g;
        odib_dibuja_conducto_vertical(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    }
    o.conductoVert[0].gpf = 1;   // now it ends below group 2
    o.conductoVert[0].numPlantas = 1;
    odib_vista_grupo(&o, 2);
    odib_dibuja_conducto_vertical(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    o.conductoVert[0].gpf = 2;
    o.conductoVert[0].numPlantas = 2;
}

// In the 3D view a duct from the foundation to group 2 at (2, 0) is the
// line from (2, 0) to (2, 6); a fan on top points in or out by the top
// element's mode (not the bottom one's); a diffuser at the foot is its
// 0.2 m circle.
TEST_F(Plano, LosConductosVerticalesEn3DConSusSimbolos)
{
    struct caso_t {
        const char *que;
        int16_t modo_arriba, modo_abajo;
        bool hacia_dentro;
    } casos[] = {
        {"hacia dentro", 1, 0, true},
        {"hacia fuera", 0, 1, false},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        const uint16_t i = conducto(2, 0, COND_CIRCULAR, 0.3, 0.0);
        elemento(i, true, ELEM_VENTILADOR, c.modo_arriba);
        elemento(i, false, ELEM_VENTILADOR, c.modo_abajo);
        odib_vista_3d(&o, 2);
        ventana(0, 4, 4, 8);
        pantalla_planta_blanco();
        odib_dibuja_conducto_vertical(salida_, &o, i, ODIB_ZONA_DIBUJO);
        EXPECT_GT(tinta(1.99, 5.0, 2.01, 5.5), 0) << "linea";
        EXPECT_GT(tinta(1.99, 6.15, 2.01, 6.25), 0) << "tallo del ventilador";
        EXPECT_EQ(tinta(2.035, 6.08, 2.055, 6.10) > 0, c.hacia_dentro) << "punta junto al extremo";
        EXPECT_EQ(tinta(2.035, 6.20, 2.055, 6.22) > 0, !c.hacia_dentro) << "punta hacia fuera";
        odib_dibuja_conducto_vertical(salida_, &o, i, ODIB_ZONA_DIBUJO);
        EXPECT_EQ(tinta(0, 4, 4, 8), 0);
        // a diffuser at its foot
        elemento(i, false, ELEM_DIFUSOR, 0);
        ventana(0, -2, 4, 2);
        pantalla_planta_blanco();
        odib_dibuja_conducto_vertical(salida_, &o, i, ODIB_ZONA_DIBUJO);
        EXPECT_GT(tinta(2.19, -0.01, 2.21, 0.01), 0) << "difusor";
        EXPECT_EQ(tinta(2.25, -0.05, 2.35, 0.05), 0);
        odib_quita_vista();
        ventana(0, 0, 20, 20);
    }
}

// A horizontal duct of group 1 from (2, 2) to (8, 2): in the plan of group
// 1 its line, in that of group 2 nothing; in the 3D view the line at the
// group's level (3 m), projected to (4..10, 4), with the diffuser at its
// far end.
TEST_F(Plano, LosConductosHorizontales)
{
    cotacond_pon_ganchos(o.puntos);
    const uint16_t a = prueba_anyade_punto(o.puntos, 2, 2), b = prueba_anyade_punto(o.puntos, 8, 2);
    cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
    obra_seccion_horz_defecto(h);
    cond_elemento_t e{};
    e.tipo = ELEM_DIFUSOR;
    arbobra_valor_de_elemento(&e, &h->valor[1].tipo, &h->valor[1].valor);
    ASSERT_NE(cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(b, CIERTO), h, FALSO, NULL, &o.puntos->SegAsoc[1]), USHRT_MAX);
    obra_actualiza_niveles(&o);
    pantalla_planta_blanco();
    odib_vista_grupo(&o, 1);
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_GT(tinta(4, 1.9, 6, 2.1), 0);
    pantalla_planta_blanco();
    odib_vista_grupo(&o, 2);
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    odib_vista_3d(&o, 2);
    ventana(0, 0, 12, 12);
    pantalla_planta_blanco();
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_GT(tinta(6, 3.95, 8, 4.05), 0) << "la linea al nivel del grupo";
    EXPECT_EQ(tinta(6, 2.8, 8, 3.2), 0) << "no en planta";
    EXPECT_GT(tinta(10.15, 3.95, 10.25, 4.05), 0) << "el difusor";
}

// A round column is its circle of the diameter around its centre, not its
// bounding square.
TEST_F(Plano, UnPilarCircularEsSuCirculo)
{
    pilar_t p;
    obra_pilar_defecto(&o, &p);
    for (uint16_t k = 0; k < p.numPlantas; k++) {
        descpiez_libera(p.planta[k].pieza, NULL);
        p.planta[k].pieza = descpiez_crea_hormigon_circular(2.0);
    }
    obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, 10, 10));
    obra_libera_pilar(&p, NULL);
    pantalla_planta_blanco();
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_GT(tinta(10.9, 9.9, 11.1, 10.1), 0) << "el circulo";
    EXPECT_EQ(tinta(10.8, 10.8, 10.95, 10.95), 0) << "la esquina del cuadrado";
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(8, 8, 12, 12), 0);
}

}  // namespace

namespace {

// A column at one floor: the storey that arrives there (its first storey at
// its first floor), nothing at a floor the column does not reach; drawn
// twice it goes.
TEST_F(Plano, UnPilarEnUnaPlantaDibujaElTramoQueLlegaAElla)
{
    pilar_t def{};
    obra_pilar_defecto(&o, &def);
    def.gpi = 0;
    def.gpf = 2;
    const uint16_t i = obra_inserta_pilar(&o, &def, prueba_anyade_punto(o.puntos, 10, 10));
    obra_libera_pilar(&def, NULL);
    pilar_t *p = &o.pilar[i];
    ASSERT_EQ(p->primeraPlanta, 0);
    ASSERT_EQ(p->numPlantas, 2);
    const double lado[2] = {4.0, 1.0};   // storey 0 wide, storey 1 narrow
    for (uint16_t k = 0; k < 2; k++) {
        descpiez_libera(p->planta[k].pieza, NULL);
        p->planta[k].pieza = descpiez_crea_hormigon_rectangular(lado[k], lado[k]);
    }
    p->fijacion = 0;   // centred on its point
    double x[4], y[4];
    obra_esquinas_pilar_planta(&o, i, 0, x, y);
    const double cx = (x[0] + x[2]) / 2, cy = (y[0] + y[2]) / 2;
    vplan_salida_t *s = odib_abre_salida();
    ASSERT_NE(s, nullptr);
    const struct {
        uint16_t planta;
        int ancho;   // the side of the outline inked, -1 none
    } casos[] = {{0, 4}, {1, 4}, {2, 1}, {3, -1}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.planta);
        pantalla_planta_blanco();
        odib_dibuja_pilar_planta(s, &o, i, c.planta, ODIB_ZONA_MAPA, 255, 1, FALSO);
        const int ancho = tinta(cx + 1.9, cy - 0.1, cx + 2.1, cy + 0.1) > 0   ? 4
                          : tinta(cx + 0.4, cy - 0.1, cx + 0.6, cy + 0.1) > 0 ? 1
                                                                              : -1;
        EXPECT_EQ(ancho, c.ancho);
        odib_dibuja_pilar_planta(s, &o, i, c.planta, ODIB_ZONA_MAPA, 255, 1, FALSO);
        EXPECT_EQ(tinta(cx - 3, cy - 3, cx + 3, cy + 3), 0);
    }
    odib_cierra_salida(s);
}

}  // namespace

namespace {

// A shear wall is its outline: the faces of its leg 0.30 thick, the ends
// closed, no centre line, its name at its place; turned and shifted with
// the wall; drawn twice it goes.
TEST_F(Plano, UnaPantallaEsSuContornoEnSuSitio)
{
    prueba_pantalla_recta(&o, "M1", 4, 12, 10, 0, 2);   // its point at the origin
    ASSERT_EQ(obra_num_pantallas(&o), 1);
    pantUsada_t *u = &o.pantallas->geoUsada[0].pantUsada;
    const struct {
        double giro, dx, dy;
        // a point of each face, of one end, and of the centre line
        double cara1[2], cara2[2], extremo[2], centro[2];
    } casos[] = {
        {0.0, 0.0, 0.0, {8, 10.15}, {8, 9.85}, {4, 10}, {8, 10}},
        // a quarter turn, shifted 2 along its own x: (x, y) -> (-y, x + 2)
        {M_PI / 2, 2.0, 0.0, {-10.15, 10}, {-9.85, 10}, {-10, 6}, {-10, 10}},
    };
    ventana(-20, 0, 20, 20);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.giro);
        u->giro = c.giro;
        u->desplazamiento_x = c.dx;
        u->desplazamiento_y = c.dy;
        pantalla_planta_blanco();
        odib_dibuja_pantalla(salida_, &o, 0, ODIB_ZONA_DIBUJO);
        auto cerca = [&](const double *p) { return tinta(p[0] - 0.04, p[1] - 0.04, p[0] + 0.04, p[1] + 0.04); };
        EXPECT_GT(cerca(c.cara1), 0);
        EXPECT_GT(cerca(c.cara2), 0);
        EXPECT_GT(cerca(c.extremo), 0);
        EXPECT_EQ(cerca(c.centro), 0) << "el eje del tramo";
        odib_dibuja_pantalla(salida_, &o, 0, ODIB_ZONA_DIBUJO);
        EXPECT_EQ(tinta(-20, 0, 20, 20), 0);
    }
    // the name alone, in the drawing zone only, at the wall's place
    u->giro = 0.0;
    u->desplazamiento_x = 3.0;
    pantalla_planta_blanco();
    odib_dibuja_referencia_pantalla(salida_, &o, 0, ODIB_ZONA_MAPA);
    EXPECT_EQ(tinta(-20, 0, 20, 20), 0);
    odib_dibuja_referencia_pantalla(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_GT(tinta(2, 0, 5, 1), 0);
    EXPECT_EQ(tinta(5, 9, 12, 11), 0) << "sin contorno";
}

// The plan of the whole job draws its walls; the job's extents take them,
// with or without margin.
TEST_F(Plano, LasPantallasEntranEnElPlanoYEnSusLimites)
{
    prueba_pantalla_recta(&o, "M1", 4, 12, 10, 0, 2);
    o.pantallas->geoUsada[0].pantUsada.desplazamiento_y = 2.0;   // at 12
    pantalla_planta_blanco();
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_GT(tinta(7.96, 12.11, 8.04, 12.19), 0);
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);

    double x0, y0, x1, y1;
    ASSERT_EQ(odib_limites_pantalla(&o, 0, &x0, &y0, &x1, &y1, FALSO), 1);
    EXPECT_NEAR(x0, 4, 1e-9);
    EXPECT_NEAR(x1, 12, 1e-9);
    EXPECT_NEAR(y0, 11.85, 1e-9);
    EXPECT_NEAR(y1, 12.15, 1e-9);
    ASSERT_EQ(odib_limites_pantalla(&o, 0, &x0, &y0, &x1, &y1, CIERTO), 1);
    EXPECT_NEAR(x0, 3, 1e-9);   // a tenth of 8 is less than 1
    EXPECT_NEAR(y0, 10.85, 1e-9);  // at least 1
    // the job: its one base point at the origin and the wall
    ASSERT_EQ(odib_limites_sin_margen(&o, &x0, &y0, &x1, &y1), 1);
    EXPECT_NEAR(x0, 0, 1e-9);
    EXPECT_NEAR(x1, 12, 1e-9);
    EXPECT_NEAR(y1, 12.15, 1e-9);
    // a type placed by the caller, with its origin
    const geo_t *tipo = &o.pantallas->geoTipo[0];
    const double x = 100, y = 0;
    ASSERT_EQ(odib_limites_geometria_pantalla(tipo, &x, &y, 1.0, 0.0, &x0, &y0, &x1, &y1, FALSO, CIERTO), 1);
    EXPECT_NEAR(x0, 100, 1e-9);
    EXPECT_NEAR(x1, 112, 1e-9);
    EXPECT_NEAR(y0, 0, 1e-9);
}

// The floor program's overlay: the job's contours on an output the plan
// opens and closes itself; drawn twice they go.
TEST_F(Plano, LosContornosDeLaObraSobreOtraSalida)
{
    obra_inserta_contorno(&o, "C");
    for (auto [x, y] : {std::pair{2.0, 2.0}, {6.0, 2.0}, {6.0, 6.0}})
        obra_anyade_vertice_contorno(&o, 0, prueba_anyade_punto(o.puntos, x, y));
    o.contorno[0].cerrado = CIERTO;
    o.contorno[0].visible = CIERTO;
    const int32_t salidas = vplan_num_salidas();
    pantalla_planta_blanco();
    EXPECT_EQ(odib_dibuja_contornos(&o, ODIB_ZONA_DIBUJO), 0);
    EXPECT_EQ(vplan_num_salidas(), salidas);
    EXPECT_GT(tinta(3.9, 1.9, 4.1, 2.1), 0);
    EXPECT_GT(tinta(3.9, 3.9, 4.1, 4.1), 0) << "el lado de cierre";
    odib_dibuja_contornos(&o, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
}

// Toggling a wall's selection redraws it in place: drawn once before and
// after, the mark going 1 and back to 0.
TEST_F(Plano, ConmutarUnaPantallaLaRedibujaSeleccionada)
{
    prueba_pantalla_recta(&o, "M1", 4, 12, 10, 0, 2);
    pantalla_planta_blanco();
    odib_dibuja_pantalla(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    for (int32_t marca : {1, 0}) {
        odib_conmuta_pantalla(salida_, &o, 0);
        EXPECT_EQ(o.pantallas->geoUsada[0].marca, marca);
        EXPECT_GT(tinta(7.96, 10.11, 8.04, 10.19), 0) << marca;
    }
    odib_dibuja_pantalla(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
}

// The colours other than the background (white) inside the model box, at
// the screen scale.
std::set<uint32_t> colores(double x0, double y0, double x1, double y1, uint32_t fondo = 0xFFFFFFu)
{
    auto px = [](double x, double y) {
        esc_PuntoAPixels(&x, &y);
        return std::pair<int, int>{int(std::lround(x)), d_YSIZE() - 1 - int(std::lround(y))};
    };
    auto [c0, f0] = px(x0, y0);
    auto [c1, f1] = px(x1, y1);
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    std::set<uint32_t> v;
    for (int y = std::max(f1, 0); y <= std::min(f0, d_YSIZE() - 1); y++)
        for (int x = std::max(c0, 0); x <= std::min(c1, d_XSIZE() - 1); x++) {
            const uint32_t c = plat_dc_lee_pixel(bucle_GetHDC(), x, y);
            if (c != fondo) v.insert(c);
        }
    return v;
}

// Each element's toggle marks it and unmarks it on the plan as it stands:
// marked it is still there (a column and a setting-out line in another
// colour; a contour and a vertical duct take the selection pen only),
// unmarked it is back as before, and drawing the plan once more leaves
// the window white (nothing left over from the toggles).
TEST_F(Plano, ConmutarMarcaCadaElementoYLoDevuelve)
{
    pilar_t p;
    obra_pilar_defecto(&o, &p);
    obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, 4, 4));
    obra_libera_pilar(&p, NULL);
    linea("L", 8, 'H');
    conducto(14, 10, COND_CIRCULAR, 2.0, 0.0);
    obra_inserta_contorno(&o, "C");
    for (auto [x, y] : {std::pair{2.0, 12.0}, {8.0, 12.0}, {8.0, 13.0}})
        obra_anyade_vertice_contorno(&o, 0, prueba_anyade_punto(o.puntos, x, y));
    o.contorno[0].visible = CIERTO;
    struct Caso {
        const char *nombre;
        std::function<void()> conmuta;
        std::function<int32_t()> marca;
        double x0, y0, x1, y1;
        bool cambia_color;
    } const CASOS[] = {
        {"pilar", [&] { odib_conmuta_pilar(salida_, &o, 0); }, [&] { return o.pilar[0].seleccionado; },
         3.7, 3.7, 4.3, 4.3, true},
        {"linea", [&] { odib_conmuta_linea_replanteo(salida_, &o, 0); }, [&] { return o.lineaRepl[0].seleccionado; },
         10, 7.9, 12, 8.1, true},
        {"conducto", [&] { odib_conmuta_conducto_vertical(salida_, &o, 0); },
         [&] { return o.conductoVert[0].seleccionado; }, 14.9, 9.9, 15.1, 10.1, false},
        {"contorno", [&] { odib_conmuta_contorno(salida_, &o, 0); }, [&] { return o.contorno[0].seleccionado; },
         4, 11.9, 6, 12.1, false},
    };
    pantalla_planta_blanco();
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(c.nombre);
        const std::set<uint32_t> antes = colores(c.x0, c.y0, c.x1, c.y1);
        ASSERT_FALSE(antes.empty());
        c.conmuta();
        EXPECT_EQ(c.marca(), 1);
        const std::set<uint32_t> marcado = colores(c.x0, c.y0, c.x1, c.y1);
        EXPECT_FALSE(marcado.empty());
        if (c.cambia_color) {
            EXPECT_NE(marcado, antes);
        }
        c.conmuta();
        EXPECT_EQ(c.marca(), 0);
        EXPECT_EQ(colores(c.x0, c.y0, c.x1, c.y1), antes);
    }
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    // a marked column is drawn marked: its colour is the marked one from the start
    pantalla_planta_blanco();
    o.pilar[0].seleccionado = 1;
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    const std::set<uint32_t> marcado = colores(3.7, 3.7, 4.3, 4.3);
    o.pilar[0].seleccionado = 0;
    pantalla_planta_blanco();
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_NE(colores(3.7, 3.7, 4.3, 4.3), marcado);
}

// A horizontal duct is drawn in the drawing's own mode: marked, the
// second drawing paints it in the marked colour (white: on a black
// window) over the first, and unmarked it is painted back in its own.
TEST_F(Plano, ConmutarUnConductoHorizontalLoPintaEncima)
{
    cotacond_pon_ganchos(o.puntos);
    const uint16_t a = prueba_anyade_punto(o.puntos, 2, 2), b = prueba_anyade_punto(o.puntos, 8, 2);
    cond_seccion_horz_t *h = (cond_seccion_horz_t *)mem_calloc(1, sizeof(cond_seccion_horz_t));
    obra_seccion_horz_defecto(h);
    ASSERT_NE(cota_anyade_seg(cota_ref(a, CIERTO), cota_ref(b, CIERTO), h, FALSO, NULL, &o.puntos->SegAsoc[1]), USHRT_MAX);
    obra_actualiza_niveles(&o);
    const plat_brocha_t negro = plat_brocha_solida(0x000000);
    const plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    plat_dc_rellena_rect(bucle_GetHDC(), &r, &negro);
    odib_vista_grupo(&o, 1);
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    const std::set<uint32_t> antes = colores(4, 1.9, 6, 2.1, 0);
    ASSERT_EQ(antes.size(), 1u);
    odib_conmuta_conducto_horizontal(salida_, &o, 0, 1);
    EXPECT_EQ(h->seleccionado, 1);
    const std::set<uint32_t> marcado = colores(4, 1.9, 6, 2.1, 0);
    EXPECT_NE(marcado, antes);
    EXPECT_EQ(marcado.count(0xFFFFFFu), 1u) << "white, with the thinner selection pen";
    odib_conmuta_conducto_horizontal(salida_, &o, 0, 1);
    EXPECT_EQ(h->seleccionado, 0);
    EXPECT_EQ(colores(4, 1.9, 6, 2.1, 0), antes);
    // a segment without a duct record, or of another group, is left alone
    odib_conmuta_conducto_horizontal(salida_, &o, 5, 1);
    odib_conmuta_conducto_horizontal(salida_, &o, 0, 2);
    EXPECT_EQ(colores(4, 1.9, 6, 2.1, 0), antes);
}

// The search circle of a column: 20 pixels beyond the half diagonal of
// its section, drawn in exclusive-or (twice, it goes); a mark call draws
// it only when the column's state and the mark asked for differ.
TEST_F(Plano, ElCirculoDeBusquedaDeUnPilar)
{
    pilar_t p;
    obra_pilar_defecto(&o, &p);
    obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, 6, 6));
    obra_libera_pilar(&p, NULL);
    double x = 0, y = 0, r = 0;
    ASSERT_TRUE(buscapil_circulo_de_pilar(&o, 0, o.pilar[0].primeraPlanta, &x, &y, &r));
    EXPECT_NEAR(x, 6.0, 1e-9);
    EXPECT_NEAR(y, 6.0, 1e-9);
    EXPECT_NEAR(r, std::hypot(0.15, 0.15), 1e-9);
    const double R = r + esc_PixelsAMetros(20.0), d = esc_PixelsAMetros(2.0);
    auto en_circulo = [&] { return tinta(6 + R - d, 6 - d, 6 + R + d, 6 + d) + tinta(6 - d, 6 + R - d, 6 + d, 6 + R + d); };
    pantalla_planta_blanco();
    struct Caso {
        int32_t estado, marcado;
        bool dibuja;
    } const CASOS[] = {{0, 0, false}, {1, 1, false}, {2, 0, false}, {0, 1, true}, {1, 0, true}, {3, 1, true}};
    for (const Caso &c : CASOS) {
        SCOPED_TRACE(testing::Message() << c.estado << " " << c.marcado);
        o.pilar[0].seleccionado = c.estado;
        buscapil_marca_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO, c.marcado, FALSO);
        EXPECT_EQ(en_circulo() > 0, c.dibuja);
        EXPECT_EQ(tinta(6 - R / 2, 6 - R / 2, 6 + R / 2, 6 + R / 2), 0) << "nothing inside the circle";
        buscapil_marca_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO, c.marcado, FALSO);
        EXPECT_EQ(tinta(0, 0, 20, 20), 0) << "drawn twice, it goes";
    }
}

// A shear wall's search circle: around its outline at its first floor,
// 20 pixels beyond the outline's half diagonal; twice, it goes.
TEST_F(Plano, ElCirculoDeBusquedaDeUnaPantalla)
{
    prueba_pantalla_recta(&o, "M1", 4, 12, 10, 0, 2);
    double x = 0, y = 0, r = 0;
    ASSERT_TRUE(buscapil_circulo_de_pantalla(&o, 0, &x, &y, &r));
    double x0, y0, x1, y1;
    ASSERT_TRUE(odib_limites_pantalla(&o, 0, &x0, &y0, &x1, &y1, FALSO));
    EXPECT_NEAR(x, (x0 + x1) / 2, 1e-9);
    EXPECT_NEAR(r, std::hypot(x1 - x0, y1 - y0) / 2, 1e-9);
    EXPECT_FALSE(buscapil_circulo_de_pantalla(&o, 1, &x, &y, &r));
    const double R = r + esc_PixelsAMetros(20.0), d = esc_PixelsAMetros(2.0);
    pantalla_planta_blanco();
    o.pantallas->geoUsada[0].marca = 0;
    buscapil_marca_pantalla(salida_, &o, 0, ODIB_ZONA_DIBUJO, 0, FALSO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0) << "the state asked for is the wall's";
    buscapil_marca_pantalla(salida_, &o, 0, ODIB_ZONA_DIBUJO, 1, FALSO);
    EXPECT_GT(tinta(x + R - d, y - d, x + R + d, y + d), 0);
    EXPECT_EQ(tinta(x - r / 2, y - d, x + r / 2, y + d), 0) << "nothing inside it";
    buscapil_marca_pantalla(salida_, &o, 0, ODIB_ZONA_DIBUJO, 1, FALSO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
}

// The plan with the search's marks on: a marked column gets its circle,
// an unmarked one none, and with the marks off no column has one.  A
// plan state set while the mode's hooks draw the job shows at once (the
// column in its marked pen and colour, its circle), setting it again
// draws nothing, and clearing it brings the plan back pixel for pixel;
// with the hooks off only the state changes.
TEST_F(Plano, LasMarcasDeBusquedaEnElPlano)
{
    for (double x : {4.0, 10.0}) {
        pilar_t p;
        obra_pilar_defecto(&o, &p);
        obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, x, 4));
        obra_libera_pilar(&p, NULL);
    }
    double x = 0, y = 0, r = 0;
    ASSERT_TRUE(buscapil_circulo_de_pilar(&o, 0, o.pilar[0].primeraPlanta, &x, &y, &r));
    const double R = r + esc_PixelsAMetros(20.0), d = esc_PixelsAMetros(2.0);
    auto circulo_en = [&](double cx) { return tinta(cx + R - d, 4 - d, cx + R + d, 4 + d); };
    o.pilar[0].seleccionado = 1;
    for (BOOL marcas : {CIERTO, FALSO}) {
        SCOPED_TRACE(marcas);
        buscapil_pon_marcas(marcas);
        pantalla_planta_blanco();
        odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
        EXPECT_EQ(circulo_en(4.0) > 0, marcas != FALSO);
        EXPECT_EQ(circulo_en(10.0), 0);
    }
    o.pilar[0].seleccionado = 0;
    ASSERT_EQ(vplan_salida_actual(), salida_);
    redib_ep_registra(&o);
    buscapil_pon_marcas(CIERTO);
    pantalla_planta_blanco();
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    const std::set<uint32_t> antes = colores(3.7, 3.7, 4.3, 4.3);
    const std::set<uint32_t> otro = colores(9.7, 3.7, 10.3, 4.3);
    pilar_marca(&o, 0, 1);
    EXPECT_EQ(o.pilar[0].seleccionado, 1);
    const std::set<uint32_t> marcado = colores(3.7, 3.7, 4.3, 4.3);
    EXPECT_NE(marcado, antes);
    EXPECT_GT(circulo_en(4.0), 0);
    pilar_marca(&o, 0, 1);
    EXPECT_EQ(colores(3.7, 3.7, 4.3, 4.3), marcado);
    EXPECT_GT(circulo_en(4.0), 0);
    pilar_marca(&o, 0, 0);
    EXPECT_EQ(colores(3.7, 3.7, 4.3, 4.3), antes);
    EXPECT_EQ(circulo_en(4.0), 0);
    EXPECT_EQ(colores(9.7, 3.7, 10.3, 4.3), otro);
    // a state other than marked: its colour, no circle
    pilar_marca(&o, 1, 2);
    EXPECT_NE(colores(9.7, 3.7, 10.3, 4.3), otro);
    EXPECT_EQ(circulo_en(10.0), 0);
    pilar_marca(&o, 1, 0);
    EXPECT_EQ(colores(9.7, 3.7, 10.3, 4.3), otro);
    redib_ep_desactiva();
    pilar_marca(&o, 0, 1);
    EXPECT_EQ(o.pilar[0].seleccionado, 1);
    EXPECT_EQ(colores(3.7, 3.7, 4.3, 4.3), antes);
    EXPECT_EQ(circulo_en(4.0), 0);
    buscapil_pon_marcas(FALSO);
    redib_ep_registra(NULL);
}

// A shear wall's plan state set while the hooks draw the job: marked, its
// outline takes another colour and its circle shows; cleared, the plan is
// back pixel for pixel.
TEST_F(Plano, LaMarcaDeUnaPantallaEnElPlano)
{
    prueba_pantalla_recta(&o, "M1", 4, 12, 10, 0, 2);
    double x = 0, y = 0, r = 0;
    ASSERT_TRUE(buscapil_circulo_de_pantalla(&o, 0, &x, &y, &r));
    const double R = r + esc_PixelsAMetros(20.0), d = esc_PixelsAMetros(2.0);
    redib_ep_registra(&o);
    buscapil_pon_marcas(CIERTO);
    pantalla_planta_blanco();
    odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    const std::set<uint32_t> antes = colores(7.96, 10.11, 8.04, 10.19);
    ASSERT_FALSE(antes.empty());
    EXPECT_EQ(tinta(x + R - d, y - d, x + R + d, y + d), 0);
    pantalla_marca(&o, 0, 1);
    EXPECT_EQ(o.pantallas->geoUsada[0].marca, 1);
    EXPECT_NE(colores(7.96, 10.11, 8.04, 10.19), antes);
    EXPECT_GT(tinta(x + R - d, y - d, x + R + d, y + d), 0);
    pantalla_marca(&o, 0, 0);
    EXPECT_EQ(colores(7.96, 10.11, 8.04, 10.19), antes);
    EXPECT_EQ(tinta(x + R - d, y - d, x + R + d, y + d), 0);
    buscapil_pon_marcas(FALSO);
    redib_ep_registra(NULL);
}

// The plan states: selection pen 3 and back, the state colours; a stored
// colour on the screen.
TEST(PlanoEstados, PlumaYColor)
{
    const int16_t guardados[][2] = {{0, 7}, {7, 0}, {12, 12}, {16, 0}, {21, 5}, {15, 15}};
    for (const auto &g : guardados) EXPECT_EQ(odib_color_dibujo(g[0]), g[1]) << g[0];
    EXPECT_EQ(odib_pluma_seleccion(1, 1), 3);
    EXPECT_EQ(odib_pluma_seleccion(0, 3), 1);
    EXPECT_EQ(odib_pluma_seleccion(2, 2), 2);
    const struct {
        int32_t estado;
        BYTE color;
        BOOL de_capa;
        BYTE esperado;
    } casos[] = {{1, 1, CIERTO, 15}, {1, 4, FALSO, 12}, {1, 12, FALSO, 4}, {2, 4, FALSO, 14},
                 {3, 4, FALSO, 7},   {0, 4, FALSO, 4},  {5, 2, CIERTO, 2}};
    for (const auto &c : casos) EXPECT_EQ(odib_color_estado(c.estado, c.color, c.de_capa), c.esperado) << c.estado;
}

}  // namespace

namespace {

// The profile library's drawing as the mode's service table holds it: each
// call recorded, and a cross drawn at the axis so that the picture shows it.
struct LlamadaPerfil {
    const miembro_metalico_t *miembro;
    const descr_perfil_t *perfil;
    double x, y;
};
std::vector<LlamadaPerfil> s_perfiles;
void dibuja_perfil(vplan_salida_t *salida, const miembro_metalico_t *miembro, const descr_perfil_t *perfil, array_t *, BOOL,
                   double, double, double x, double y, void (*linea)(vplan_salida_t *, double, double, double, double))
{
    s_perfiles.push_back({miembro, perfil, x, y});
    linea(salida, x - 0.3, y, x + 0.3, y);
}

std::string aviso()
{
    char *m = nullptr;
    int16_t t, f;
    lm_GetMensaje(&m, &t, &f);
    std::string r = m != nullptr ? m : "";
    if (m != nullptr) cad_libera(m);
    lm_Mensaje("%s", "");
    return r;
}

// A steel column HEB on (10, 10), from the foundation to group 2, its
// pieces 2 x 2 about the axis and its base plate reaching 0.5 beyond.
class PlanoAcero : public Plano {
protected:
    void SetUp() override
    {
        Plano::SetUp();
        pilar_t def{};
        obra_pilar_defecto(&o, &def);
        def.gpi = 0;
        def.gpf = 2;
        const uint16_t i = obra_inserta_pilar(&o, &def, prueba_anyade_punto(o.puntos, 10, 10));
        obra_libera_pilar(&def, NULL);
        pilar_t *p = &o.pilar[i];
        p->fijacion = 0;
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            descpiez_libera(p->planta[k].pieza, NULL);
            p->planta[k].pieza = prueba_pieza_cuadrada(2.0);
        }
        p->dat_placa_anclaje = datancl_crea(NULL, FALSO, 3.0, 3.0);   // an anchorage zone 3 x 3
        cad_libera(p->ref);
        p->ref = cad_duplica("HEB");
        lm_Mensaje("%s", "");
        s_perfiles.clear();
    }
    void TearDown() override
    {
        // the design results go before the job, as its calculation is dropped
        for (uint16_t i = 0; i < o.numPilares; i++)
            for (uint16_t k = 0; k < o.pilar[i].numPlantas; k++)
                if (o.pilar[i].planta[k].result != nullptr) {
                    pires_libera_planta(o.pilar[i].planta[k].result, NULL);
                    o.pilar[i].planta[k].result = nullptr;
                }
        ep_registra_servicios(&servicios_);
        Plano::TearDown();
    }
    void con_perfiles()
    {
        ep_servicios_t s = servicios_;
        s.dibuja_seccion_perfil = dibuja_perfil;
        ep_registra_servicios(&s);
    }
    // Ink on the section's right side, and on the plate's.
    int seccion() { return tinta(10.97, 9.6, 11.03, 9.8); }
    int placa() { return tinta(11.47, 9.6, 11.53, 9.8); }
    ep_servicios_t servicios_ = *ep_servicios();
};

// Without the profile library a steel section is its bounding rectangle,
// the plate's outline around it at the column's start only, and the prompt
// line says so once, naming the column, until the view is dropped; drawn
// twice it goes.
TEST_F(PlanoAcero, SinPerfilesSuContornoConLaPlacaEnElArranque)
{
    pantalla_planta_blanco();
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_GT(seccion(), 0);
    EXPECT_GT(placa(), 0);
    const std::string m = aviso();
    EXPECT_NE(m.find("HEB"), std::string::npos) << m;
    EXPECT_NE(m.find("Sin el dibujo de perfiles"), std::string::npos) << m;
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(5, 5, 15, 15), 0);
    EXPECT_EQ(aviso(), "");
    // in group 2 the storey below its first floor: no plate
    odib_vista_grupo(&o, 2);
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_GT(seccion(), 0);
    EXPECT_EQ(placa(), 0);
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    // the piece alone, with and without its plate
    odib_dibuja_pieza_sin_placa(salida_, &o, 0, o.pilar[0].primeraPlanta, ODIB_ZONA_DIBUJO);
    EXPECT_GT(seccion(), 0);
    EXPECT_EQ(placa(), 0);
    odib_dibuja_pieza_sin_placa(salida_, &o, 0, o.pilar[0].primeraPlanta, ODIB_ZONA_DIBUJO);
    odib_dibuja_pieza_pilar(salida_, &o, 0, o.pilar[0].primeraPlanta, ODIB_ZONA_DIBUJO);
    EXPECT_GT(placa(), 0);
    odib_dibuja_pieza_pilar(salida_, &o, 0, o.pilar[0].primeraPlanta, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(5, 5, 15, 15), 0);
    // a job opened anew says it again
    odib_quita_vista();
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_NE(aviso().find("HEB"), std::string::npos);
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
}

// With the profile library the section is its profile at the column's
// axis: at a storey designed in steel the designed profile of its last
// span, else the piece's member; the plate's outline stays at the start,
// and nothing is said.
TEST_F(PlanoAcero, ConPerfilesElDisenyadoOElDeLaPieza)
{
    con_perfiles();
    pilar_t *p = &o.pilar[0];
    ASSERT_GE(p->numPlantas, 2);
    descr_perfil_t *disenyado = prueba_perfil_crea(7);
    planta_pilar_t *arriba = &p->planta[1];
    arriba->result = pires_crea(2);
    arriba->result->tramo[1].tipoPil = DESCPIEZ_METALICA;
    arriba->result->tramo[1].rm.perfil = disenyado;
    arriba->result->tramo[0].tipoPil = DESCPIEZ_METALICA;
    arriba->result->tramo[0].insuficiente = CIERTO;
    pantalla_planta_blanco();
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    ASSERT_EQ(s_perfiles.size(), 1u);
    EXPECT_EQ(s_perfiles[0].miembro, descpiez_piezamet(p->planta[0].pieza));
    EXPECT_EQ(s_perfiles[0].perfil, nullptr);
    EXPECT_NEAR(s_perfiles[0].x, 10, 1e-9);
    EXPECT_NEAR(s_perfiles[0].y, 10, 1e-9);
    EXPECT_GT(tinta(10.2, 9.97, 10.28, 10.03), 0) << "el perfil";
    EXPECT_EQ(seccion(), 0) << "sin el rectangulo";
    EXPECT_GT(placa(), 0);
    odib_dibuja_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(5, 5, 15, 15), 0);
    s_perfiles.clear();
    odib_dibuja_pieza_sin_placa(salida_, &o, 0, (uint16_t)(p->primeraPlanta + 1), ODIB_ZONA_DIBUJO);
    ASSERT_EQ(s_perfiles.size(), 1u);
    EXPECT_EQ(s_perfiles[0].perfil, disenyado);
    EXPECT_EQ(s_perfiles[0].miembro, nullptr);
    EXPECT_EQ(aviso(), "");
    odib_dibuja_pieza_sin_placa(salida_, &o, 0, (uint16_t)(p->primeraPlanta + 1), ODIB_ZONA_DIBUJO);
}

// The member of a storey: the designed profile of its result's last span
// when that span was designed in steel and did not fall short, else the
// piece's member.
TEST_F(PlanoAcero, ElMiembroDeUnaPlanta)
{
    pilar_t *p = &o.pilar[0];
    planta_pilar_t *s = &p->planta[0];
    const uint16_t f = p->primeraPlanta;
    const miembro_metalico_t *m = nullptr;
    const descr_perfil_t *pf = nullptr;
    EXPECT_FALSE(odib_piezamet_planta(&o, 0, f, &m, &pf)) << "sin resultado";
    EXPECT_EQ(m, descpiez_piezamet(s->pieza));
    EXPECT_EQ(pf, nullptr);
    s->result = pires_crea(1);
    tramo_result_t *t = &s->result->tramo[0];
    const struct {
        int32_t tipo;
        BOOL insuficiente;
        bool disenyado;
    } casos[] = {{DESCPIEZ_METALICA, FALSO, true}, {DESCPIEZ_METALICA, CIERTO, false}, {DESCPIEZ_HORMIGON_RECTANGULAR, FALSO, false}};
    descr_perfil_t *perfil = prueba_perfil_crea(2);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo * 10 + c.insuficiente);
        t->tipoPil = c.tipo;
        t->insuficiente = c.insuficiente;
        t->rm.perfil = c.tipo == DESCPIEZ_METALICA && !c.insuficiente ? perfil : nullptr;
        EXPECT_EQ(odib_piezamet_planta(&o, 0, f, &m, &pf) ? true : false, c.disenyado);
        EXPECT_EQ(pf, c.disenyado ? perfil : nullptr);
        EXPECT_EQ(m, c.disenyado ? nullptr : descpiez_piezamet(s->pieza));
    }
    t->tipoPil = DESCPIEZ_METALICA;
    t->insuficiente = FALSO;
    t->rm.perfil = perfil;   // freed with the job
}

}  // namespace

namespace {

// One side of a contour: from its vertex to the next, the last one back to
// the first, whether the contour is closed or shown or not; drawn twice it
// goes.
TEST_F(Plano, UnLadoDeContorno)
{
    obra_inserta_contorno(&o, "C");
    for (auto [x, y] : {std::pair{2.0, 2.0}, {6.0, 2.0}, {6.0, 6.0}})
        obra_anyade_vertice_contorno(&o, 0, prueba_anyade_punto(o.puntos, x, y));
    o.contorno[0].cerrado = FALSO;
    o.contorno[0].visible = FALSO;
    const struct {
        uint16_t vertice;
        double punto[2];   // the middle of the side
    } casos[] = {{0, {4, 2}}, {1, {6, 4}}, {2, {4, 4}}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.vertice);
        pantalla_planta_blanco();
        odib_dibuja_lado_contorno(salida_, &o, 0, c.vertice, ODIB_ZONA_DIBUJO);
        EXPECT_GT(tinta(c.punto[0] - 0.1, c.punto[1] - 0.1, c.punto[0] + 0.1, c.punto[1] + 0.1), 0);
        for (const auto &d : casos) {
            if (d.vertice != c.vertice) {
                EXPECT_EQ(tinta(d.punto[0] - 0.1, d.punto[1] - 0.1, d.punto[0] + 0.1, d.punto[1] + 0.1), 0);
            }
        }
        odib_dibuja_lado_contorno(salida_, &o, 0, c.vertice, ODIB_ZONA_DIBUJO);
        EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    }
}

// The job's extents by hand, in each view: margins of a tenth but at
// least 1, an axis that got nothing -1..1, the origin while the dimension
// points are shown (not in the 3D view), a point in the group view only
// where the group uses it, in the 3D view at the levels of its sets.
TEST_F(Plano, LosLimitesDeLaObra)
{
    double x0, y0, x1, y1;
    EXPECT_EQ(odib_limites_obra(&o, &x0, &y0, &x1, &y1, CIERTO), 0) << "nada";
    struct Caja {
        double x0, y0, x1, y1;
    };
    auto limites = [&](BOOL margen) {
        Caja c{-99, -99, -99, -99};
        EXPECT_EQ(odib_limites_obra(&o, &c.x0, &c.y0, &c.x1, &c.y1, margen), 1);
        return c;
    };
    auto igual = [](const Caja &a, const Caja &b) {
        EXPECT_NEAR(a.x0, b.x0, 1e-9);
        EXPECT_NEAR(a.y0, b.y0, 1e-9);
        EXPECT_NEAR(a.x1, b.x1, 1e-9);
        EXPECT_NEAR(a.y1, b.y1, 1e-9);
    };
    // a horizontal line alone: x has nothing
    const uint16_t h = prueba_anyade_punto(o.puntos, 0, 3, COTA_HORVER, 'H');
    igual(limites(FALSO), {-1, 3, 1, 3});
    igual(limites(CIERTO), {-2, 2, 2, 4});
    cota_quita_punto(h, CIERTO, 0, o.puntos);
    // 0.5 m wide gets 1 m each side, 30 m gets 3 m
    const uint16_t a = prueba_anyade_punto(o.puntos, 2, 2);
    prueba_anyade_punto(o.puntos, 2.5, 32);
    igual(limites(CIERTO), {1, -1, 3.5, 35});
    // the origin while the dimension points are shown, not in the 3D view
    cvis_alterna_visibles();
    igual(limites(FALSO), {0, 0, 2.5, 32});
    // the group view: a only in group 1, b in no group
    cota_asocia_punto(a, 1, o.puntos);
    odib_vista_grupo(&o, 1);
    igual(limites(FALSO), {0, 0, 2, 2});
    cvis_alterna_visibles();
    igual(limites(FALSO), {2, 2, 2, 2});
    odib_vista_grupo(&o, 2);
    EXPECT_EQ(odib_limites_obra(&o, &x0, &y0, &x1, &y1, FALSO), 0);
    // the 3D view: a between the levels of group 1, projected (x + y, z + y/2)
    ASSERT_NE(o.puntos->z, nullptr);
    const double zb = o.puntos->z[o.puntos->PunAsoc[1].primerNivel];
    const double za = o.puntos->z[o.puntos->PunAsoc[1].ultimoNivel];
    odib_vista_3d(&o, 2);
    cvis_alterna_visibles();   // no origin in 3D
    igual(limites(FALSO), {4, zb + 1, 4, za + 1});
    cvis_alterna_visibles();
}

// The dimension segments with the chains: the base set's in every view, a
// group's in its own view; the ink along each comes from its line alone.
TEST_F(Plano, LosSegmentosDeCotaSeDibujanConLasCadenas)
{
    // slanting segments: no dimension line runs along them
    o.con_conductos = FALSO;   // a group's segments alone, not as ducts
    cvis_alterna_visibles();
    const uint16_t a = prueba_anyade_punto(o.puntos, 2, 4), b = prueba_anyade_punto(o.puntos, 12, 9);
    const uint16_t c = prueba_anyade_punto(o.puntos, 3, 12), d = prueba_anyade_punto(o.puntos, 13, 18);
    obra_actualiza_niveles(&o);
    auto dibuja = [&](uint16_t vista) {
        pantalla_planta_blanco();
        if (vista == 0) odib_quita_vista();
        else odib_vista_grupo(&o, vista);
        odib_dibuja_obra(salida_, &o, ODIB_ZONA_DIBUJO);
    };
    dibuja(0);
    EXPECT_EQ(tinta(6.95, 6.45, 7.05, 6.55), 0) << "sin segmento";
    EXPECT_EQ(tinta(7.95, 14.95, 8.05, 15.05), 0) << "sin segmento, arriba";
    ASSERT_NE(prueba_anyade_segmento(o.puntos, USHRT_MAX, cota_ref(a, CIERTO), cota_ref(b, CIERTO)), USHRT_MAX);
    ASSERT_NE(prueba_anyade_segmento(o.puntos, 1, cota_ref(c, CIERTO), cota_ref(d, CIERTO)), USHRT_MAX);
    dibuja(0);
    EXPECT_GT(tinta(6.95, 6.45, 7.05, 6.55), 0) << "el de la base";
    EXPECT_EQ(tinta(7.95, 14.95, 8.05, 15.05), 0) << "el del grupo, fuera de su vista";
    dibuja(1);
    EXPECT_GT(tinta(6.95, 6.45, 7.05, 6.55), 0) << "la base en el grupo";
    EXPECT_GT(tinta(7.95, 14.95, 8.05, 15.05), 0) << "el del grupo";
    dibuja(2);
    EXPECT_EQ(tinta(7.95, 14.95, 8.05, 15.05), 0) << "en otro grupo";
    cvis_alterna_visibles();
    dibuja(1);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0) << "las cadenas ocultas";
}

// A shear-wall type's points in the group view: only those the group
// uses (a type of points alone, so that no outline covers them).
TEST_F(Plano, EnLaVistaDeGrupoUnTipoDePantallaTomaLosPuntosDelGrupo)
{
    geo_t tipo;
    cota_inic_geo(&tipo, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    for (uint16_t k = 0; k < 3; k++) cota_inserta_asoc(k, 1, &tipo, 0);
    const uint16_t todos = prueba_anyade_punto(&tipo, 4, 10);
    const uint16_t dos = prueba_anyade_punto(&tipo, 8, 30);
    for (uint16_t k = 0; k < 3; k++) tipo.PunBase.lista[todos].asoc[k] = CIERTO;
    tipo.PunBase.lista[dos].asoc[2] = CIERTO;
    const struct {
        int16_t vista;
        uint16_t grupo;
        double x1, y1;
    } casos[] = {{0, 0, 8, 30}, {ODIB_VISTA_GRUPO, 1, 4, 10}, {ODIB_VISTA_GRUPO, 2, 8, 30}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.grupo);
        if (c.vista == ODIB_VISTA_GRUPO) odib_vista_grupo(&o, c.grupo);
        else odib_quita_vista();
        double x0, y0, x1, y1;
        EXPECT_EQ(odib_limites_geometria_pantalla(&tipo, NULL, NULL, 1.0, 0.0, &x0, &y0, &x1, &y1, FALSO, FALSO), 1);
        EXPECT_NEAR(x0, 4, 1e-9);
        EXPECT_NEAR(y0, 10, 1e-9);
        EXPECT_NEAR(x1, c.x1, 1e-9);
        EXPECT_NEAR(y1, c.y1, 1e-9);
    }
    // a group the type does not have uses none of its points
    odib_vista_grupo(&o, 7);
    double x0, y0, x1, y1;
    EXPECT_EQ(odib_limites_geometria_pantalla(&tipo, NULL, NULL, 1.0, 0.0, &x0, &y0, &x1, &y1, FALSO, FALSO), 0);
    cota_libera_geo(&tipo, NULL, NULL);
}

// A column's extents at a storey: its section's corners turned with it,
// and the corners the job gives, which at a steel column's start take its
// base plate.
TEST_F(PlanoAcero, LosLimitesDeUnPilar)
{
    pilar_t *p = &o.pilar[0];
    p->giro = M_PI / 4;
    const double d = std::sqrt(2.0);   // a 2 x 2 square turned 45 degrees
    const double dp = 3 * std::sqrt(2.0) / 2;   // with the plate 0.5 beyond: 3 x 3
    const struct {
        uint16_t planta;
        bool esquinas;
        double medio;
    } casos[] = {{p->primeraPlanta, false, d}, {p->primeraPlanta, true, dp}, {(uint16_t)(p->primeraPlanta + 1), true, d}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.planta * 10 + c.esquinas);
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        if (c.esquinas) EXPECT_EQ(odib_limites_esquinas_pilar(&o, 0, c.planta, &x0, &y0, &x1, &y1), 1);
        else odib_limites_pieza_pilar(&o, 0, c.planta, &x0, &y0, &x1, &y1);
        EXPECT_NEAR(x0, 10 - c.medio, 1e-9);
        EXPECT_NEAR(x1, 10 + c.medio, 1e-9);
        EXPECT_NEAR(y0, 10 - c.medio, 1e-9);
        EXPECT_NEAR(y1, 10 + c.medio, 1e-9);
    }
}

}  // namespace

namespace {

// The 3D duct surfaces: the zone cleared first, a branch's pipe in the
// layer's colour and its end element's in colour 4, each closed polygon
// projected (x + y, z + y / 2); the hidden-line result at a divisor.  With
// ENPRUEBA the debug files hold each polygon's vertices.
TEST_F(Plano, LasSuperficies3DDeLosConductos)
{
    EnCarpetaPropia aqui(unidad.en(""));
    cond_punto3d_t tubo[4] = {{2, 0, 4}, {6, 0, 4}, {6, 0, 8}, {2, 0, 8}};   // a face in the plane y = 0
    cond_punto3d_t extremo[3] = {{10, 0, 2}, {12, 0, 2}, {11, 0, 3}};
    cond_contorno_t ct = {4, tubo}, ce = {3, extremo};
    cond_superficie_t st = {1, &ct}, se = {1, &ce};
    cond_arbol_t hijo{}, raiz{};
    hijo.rama.supElemExtremo = {1, &se};
    raiz.rama.supTramo = {1, &st};
    cond_arbol_t *hijos[1] = {&hijo};
    raiz.numArboles = 1;
    raiz.arbol = hijos;
    cond_arbol_t *arboles[1] = {&raiz};
    const cond_instalacion_t instalacion = {1, arboles, NULL};

    pantalla_planta_blanco();
    vplan_salida_t *s = odib_abre_salida();
    ASSERT_NE(s, nullptr);
    vplan_linea(s, 8, 12, 9, 13);   // something the clearing takes away
    EntornoPrueba prueba("ENPRUEBA", "1");
    odib_dibuja_superficies_3d(s, &instalacion, ODIB_ZONA_DIBUJO);
    // the cleared zone's colour, where nothing is drawn
    auto pixel = [](double x, double y) {
        esc_PuntoAPixels(&x, &y);
        return std::pair<int, int>{int(std::lround(x)), d_YSIZE() - 1 - int(std::lround(y))};
    };
    const auto [fx, fy] = pixel(1.0, 1.0);
    const uint32_t fondo = plat_dc_lee_pixel(bucle_GetHDC(), fx, fy);
    auto trazo = [&](double x0, double y0, double x1, double y1) {
        auto [c0, f0] = pixel(x0, y0);
        auto [c1, f1] = pixel(x1, y1);
        int n = 0;
        for (int y = std::max(f1, 0); y <= std::min(f0, d_YSIZE() - 1); y++)
            for (int x = std::max(c0, 0); x <= std::min(c1, d_XSIZE() - 1); x++)
                n += plat_dc_lee_pixel(bucle_GetHDC(), x, y) != fondo;
        return n;
    };
    EXPECT_EQ(trazo(8.4, 12.4, 8.6, 12.6), 0) << "la zona se borra antes";
    EXPECT_GT(trazo(3.9, 3.9, 4.1, 4.1), 0) << "el lado inferior del tubo";
    EXPECT_GT(trazo(5.9, 5.9, 6.1, 6.1), 0) << "su lado derecho";
    EXPECT_GT(trazo(10.9, 1.9, 11.1, 2.1), 0) << "el elemento del extremo";
    EXPECT_EQ(trazo(3.9, 5.9, 4.1, 6.1), 0) << "dentro del tubo";
    {
        const auto [ex, ey] = pixel(11.0, 2.0);
        const auto [tx, ty] = pixel(4.0, 4.0);
        uint32_t ce = 0, ctu = 0;   // the colours found on each side
        for (int d = -2; d <= 2 && (ce == 0 || ctu == 0); d++) {
            const uint32_t a = plat_dc_lee_pixel(bucle_GetHDC(), ex, ey + d), b = plat_dc_lee_pixel(bucle_GetHDC(), tx, ty + d);
            if (a != fondo) ce = a;
            if (b != fondo) ctu = b;
        }
        EXPECT_NE(ce, ctu) << "el extremo en otro color";
    }
    const std::string sup = UnidadPrueba::lee("SUP3D.TXT");
    EXPECT_NE(sup.find("4 vertices\n(2.000000, 0.000000, 4.000000) - (2.000000, 4.000000)\n"), std::string::npos) << sup;
    EXPECT_NE(sup.find("3 vertices\n"), std::string::npos) << sup;
    // the hidden-line result at divisor 2
    vplan_borra(s);
    odib_dibuja_ocultas_3d(s, &raiz.rama.supTramo, ODIB_ZONA_DIBUJO, 2);
    EXPECT_GT(trazo(1.9, 1.9, 2.1, 2.1), 0);
    EXPECT_EQ(trazo(3.9, 3.9, 4.1, 4.1), 0);
    EXPECT_NE(UnidadPrueba::lee("OCULTA3D.TXT").find("4 vertices"), std::string::npos);
    odib_cierra_salida(s);
    std::filesystem::remove("SUP3D.TXT");
    std::filesystem::remove("OCULTA3D.TXT");
}

// Without ENPRUEBA no debug file is made.
TEST_F(Plano, SinEnpruebaNoHayFicheroDeSuperficies)
{
    EnCarpetaPropia aqui(unidad.en(""));
    std::filesystem::remove("SUP3D.TXT");
    cond_punto3d_t p[3] = {{1, 0, 1}, {2, 0, 1}, {2, 0, 2}};
    cond_contorno_t c = {3, p};
    cond_superficie_t su = {1, &c};
    cond_arbol_t a{};
    a.rama.supTramo = {1, &su};
    cond_arbol_t *arboles[1] = {&a};
    const cond_instalacion_t instalacion = {1, arboles, NULL};
    EntornoPrueba sin("ENPRUEBA", nullptr);
    vplan_salida_t *s = odib_abre_salida();   // the mode's output, with its layers
    ASSERT_NE(s, nullptr);
    odib_dibuja_superficies_3d(s, &instalacion, ODIB_ZONA_DIBUJO);
    odib_cierra_salida(s);
    EXPECT_FALSE(std::filesystem::exists("SUP3D.TXT"));
}

// A column's reference alone: its text beyond the section's corner, no
// outline; nothing in the overview zone or the 3D view.
TEST_F(Plano, LaReferenciaDeUnPilarSola)
{
    pilar_t p;
    obra_pilar_defecto(&o, &p);
    cad_libera(p.ref);
    p.ref = cad_duplica("P1");
    obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, 10, 10));
    obra_libera_pilar(&p, NULL);
    double x[4], y[4];
    obra_esquinas_pilar_planta(&o, 0, o.pilar[0].primeraPlanta, x, y);
    const double xa = std::fmax(std::fmax(x[0], x[1]), std::fmax(x[2], x[3]));
    const double ya = std::fmax(std::fmax(y[0], y[1]), std::fmax(y[2], y[3]));
    pantalla_planta_blanco();
    odib_dibuja_referencia_pilar(salida_, &o, 0, ODIB_ZONA_MAPA);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    odib_dibuja_referencia_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_GT(tinta(xa, ya, xa + 1.5, ya + 1.0), 0) << "la referencia";
    EXPECT_EQ(tinta((x[0] + x[1]) / 2 - 0.02, (y[0] + y[1]) / 2 - 0.02, (x[0] + x[1]) / 2 + 0.02,
                    (y[0] + y[1]) / 2 + 0.02),
              0)
        << "sin el contorno";
    odib_dibuja_referencia_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
    odib_vista_3d(&o, 2);
    odib_dibuja_referencia_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
    EXPECT_EQ(tinta(0, 0, 20, 20), 0);
}

// A label is a screen character high whatever the zoom: the ink of a long
// reference is as high in a window of 40 m as in one of 5 m, one screen
// character, and reads along the screen's rows.
TEST_F(Plano, LasEtiquetasALaAlturaDeLetraDeLaPantalla)
{
    pilar_t p;
    obra_pilar_defecto(&o, &p);
    cad_libera(p.ref);
    p.ref = cad_duplica("PPPPPP1");
    obra_inserta_pilar(&o, &p, prueba_anyade_punto(o.puntos, 0, 0));
    obra_libera_pilar(&p, NULL);
    // the ink's box on the whole window, in pixels: width, height
    auto caja = [] {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        for (int y = 0; y < d_YSIZE(); y++)
            for (int x = 0; x < d_XSIZE(); x++)
                if (plat_dc_lee_pixel(bucle_GetHDC(), x, y) != 0xFFFFFFu)
                    x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        return std::pair<int, int>{x1 - x0 + 1, y1 - y0 + 1};
    };
    int alto = -1;
    for (double lado : {40.0, 20.0, 5.0}) {   // of the window, metres
        ventana(-lado / 2, -lado / 2, lado / 2, lado / 2);
        pantalla_planta_blanco();
        odib_dibuja_referencia_pilar(salida_, &o, 0, ODIB_ZONA_DIBUJO);
        const auto [w, h] = caja();
        EXPECT_GT(w, 2 * h) << lado << ": " << w << "x" << h;
        EXPECT_LE(h, d_FONTY() + 2) << lado;
        EXPECT_GE(h, d_FONTY() / 2) << lado;
        if (alto < 0) alto = h;
        EXPECT_NEAR(h, alto, 2) << lado;
    }
}

}  // namespace

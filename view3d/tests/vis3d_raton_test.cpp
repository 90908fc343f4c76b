// Picking in the 3D view without its dialog: the search over element files
// written by the element writers, its steps, its zones and its end at a
// distance of 0; the information text of each kind with its letters, and a
// catalog format that does not take the kind's values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "elemento.h"
#include "frbahinc.h"
#include "frbarr3d.h"
#include "frcable.h"
#include "frcongas.h"
#include "frlocel.h"
#include "frpilar.h"
#include "frtipos.h"
#include "frtrian6.h"
#include "frtubo.h"
#include "prueba_informes.h"
#include "velkfrnt.h"
#include "vis3d.h"
#include "vis3d_raton.h"
#include "vol_proy.h"

namespace {

// The catalog's formats and letters as the tests give them (texts by hand).
const std::map<uint32_t, std::string> s_textos = {
    {2078, "Viga %s %.2f %.2f %s"},
    {2079, "Pilar %s %.2f x %.2f a %.1f %s"},
    {2080, "Tri %.2f %.2f %.2f"},
    {2081, "B3D %s %.2f %.2f %s"},
    {2082, "Tubo %.3f %g"},
    {214, "Cable %g %s"},
    {215, "Gas %.3f %g"},
    {216, "mono"},
    {217, "tri"},
    {219, "iso"},
    {686, "si"},
    {687, "no"},
    {1290, "gen"},
    {1301, "rect"},
    {1304, "ele"},
    {1310, "circ"},
};

class Vista3D_Raton : public PruebaCatalogo {
protected:
    Vista3D_Raton() : PruebaCatalogo(2500, s_textos) {}
};

struct Escritor {
    FILE *f;
    std::vector<elemento_pos_t> pos;

    void pilar(double x, double z0, double z1)
    {
        frpilar_t r{};
        r.tipo = 'R';
        r.xorg = r.xext = x, r.zorg = z0, r.zext = z1;
        r.E = 2.5e6, r.nu = 0.2, r.PE = 2.5, r.factFlex = r.factTor = r.factAxil = 1.;
        r.def_a_cort = 'N';
        r.factEmpOrg = r.factEmpExt = 1.;
        r.b = r.h = 0.4;
        r.giro = M_PI / 6.0;
        vars_locel_t *v = locel_crea();
        for (int k = 1; k <= 4; k++) fr_vars_anyade_nudo(v, k);
        datos_elem_t d{};
        fr_inicia_datos_elem(&d);
        d.tipo = FR_CODIGO_TIPO(FR_PILAR);
        d.registro = &r;
        elemento_pos_t p{};
        EXPECT_EQ(elemento_graba_registro(f, v, &d, 1, FALSO, &p), CIERTO);
        p.ielem_front = (uint32_t)pos.size();
        pos.push_back(p);
        locel_libera(v);
    }
};

// 25 columns in a row, x = 0..24, from z = 0 to 3, in ESQUEMA (one segment
// each), all in zone 0 of the main view.
dlgvis3d_t *abre_hilera(const UnidadPrueba &unidad)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    Escritor w{std::fopen(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT").c_str(), "wb"), {}};
    EXPECT_NE(w.f, nullptr);
    if (w.f == NULL) return NULL;
    for (int i = 0; i < 25; i++) w.pilar(i, 0, 3);
    std::fclose(w.f);
    elemento_graba_pos((uint32_t)w.pos.size(), w.pos.data());
    elemento_graba_nelem(0, NULL, (uint32_t)w.pos.size(), 0);
    const double lim[6] = {-0.2, -0.2, 0, 24.2, 0.2, 3};
    elemento_graba_limites(lim);
    front_t fr{};
    fr.NumVar = 150;
    fr.NumElem = (uint32_t)w.pos.size();
    fr.NumHip = 1;
    fr.campo_byte_1 = 8;
    fr_graba_param(&fr, FALSO, NULL);
    const uint32_t n = elemento_abre_ficheros();
    EXPECT_EQ(n, 25u);
    if (n == 0) return NULL;
    dlgvis3d_t *d = vis3d_crea(n, lim, lim + 3, 0);
    while (!vis3d_paso(d)) {
    }
    EXPECT_EQ(d->num_de_seleccionados, 25u);
    d->zonas.pon_rectangulo(0, 160, 0, 100);
    d->zonas.divide(0, 160, 0, 100);   // 16 columns of 10 pixels
    for (uint32_t p = 0; p < d->num_de_seleccionados; p++) d->array_de_zonas[p] = ZonasV3D::bit_de_zona(0);
    d->ms_busqueda = 0.0;   // one step of 20 positions an event
    d->siguiente_busqueda = 0;
    return d;
}

// The projected mid point of column i's axis.
void medio_de(const dlgvis3d_t *d, int i, double *u, double *v)
{
    d->vista.transforma(i, 0.0, 1.5, u, v, NULL, NULL, NULL, 0);
}

TEST_F(Vista3D_Raton, LaBusquedaVaPorPasosDeVeinteYTerminaEnLaDistanciaCero)
{
    dlgvis3d_t *d = abre_hilera(unidad);
    ASSERT_NE(d, nullptr);
    double u, v;
    // exactly on column 3: the first step ends the search there
    medio_de(d, 3, &u, &v);
    EXPECT_EQ(vis3d_busca_elemento(d, u, v, 5, 50), 3);
    EXPECT_EQ(d->siguiente_busqueda, 0u);

    // near column 22, off its axis: the first step finds the best of
    // positions 0..19, the second goes on to the end and finds 22
    medio_de(d, 22, &u, &v);
    u += 0.1;
    EXPECT_EQ(vis3d_busca_elemento(d, u, v, 5, 50), 19);
    EXPECT_EQ(d->siguiente_busqueda, 20u);
    EXPECT_EQ(vis3d_busca_elemento(d, u, v, 5, 50), 22);
    EXPECT_EQ(d->siguiente_busqueda, 0u);

    // with time for the whole selection one event does it all
    d->ms_busqueda = 1000.0;
    EXPECT_EQ(vis3d_busca_elemento(d, u, v, 5, 50), 22);
    EXPECT_EQ(d->siguiente_busqueda, 0u);

    // column 22 drawn in zone 5 is never a candidate for a pointer in zone 0,
    // however near: its neighbours are
    d->array_de_zonas[22] = ZonasV3D::bit_de_zona(5);
    const int32_t c = vis3d_busca_elemento(d, u, v, 5, 50);
    EXPECT_TRUE(c == 21 || c == 23) << c;
    // and found by a pointer in its zone
    EXPECT_EQ(vis3d_busca_elemento(d, u, v, 55, 50), 22);
    // a pointer left of the drawing area (a negative pixel) is before zone 0
    d->array_de_zonas[22] = ZonasV3D::bit_de_zona(0);
    EXPECT_EQ(vis3d_busca_elemento(d, u, v, -30, 50), -1);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

TEST_F(Vista3D_Raton, ElResalteSoloEnLosModosDeLineasYLaInformacionDelResaltado)
{
    dlgvis3d_t *d = abre_hilera(unidad);
    ASSERT_NE(d, nullptr);
    vis3d_resalta(d, 4);
    EXPECT_EQ(d->linea_seleccionada, 4);
    // the click shows column 4's box and takes the highlight away
    const std::string caja = prueba_mensajes_test(unidad, [&] { vis3d_info_seleccionado(d); });
    EXPECT_NE(caja.find("Pilar rect 0.40 x 0.40 a 30.0 no"), std::string::npos) << caja;
    EXPECT_EQ(d->linea_seleccionada, -1);
    // nothing highlighted: a click shows nothing
    EXPECT_EQ(prueba_mensajes_test(unidad, [&] { vis3d_info_seleccionado(d); }), "");
    // in a volume mode nothing is highlighted
    d->tipo_modelado = SOLIDO;
    vis3d_resalta(d, 7);
    EXPECT_EQ(d->linea_seleccionada, -1);
    // a pass started with something highlighted leaves nothing to show
    d->tipo_modelado = ESQUEMA;
    vis3d_resalta(d, 7);
    vis3d_pide_pasada(d);
    EXPECT_EQ(d->linea_seleccionada, -1);
    vis3d_destruye(&d);
    elemento_cierra_ficheros();
}

TEST_F(Vista3D_Raton, LaInformacionDeCadaTipoConLosTextosDeSusLetras)
{
    bahorzinc_t viga{};
    viga.tipo = 'R', viga.b = 0.3, viga.h = 0.5, viga.def_a_cort = 'S';
    bahorzinc_t viga_l = viga;
    viga_l.tipo = 'L', viga_l.def_a_cort = 't';
    frpilar_t pilar{};
    pilar.tipo = 'C', pilar.b = pilar.h = 0.35, pilar.giro = M_PI / 2.0, pilar.def_a_cort = 's';
    triang6_t tri{};
    tri.t1 = 0.2, tri.t2 = 0.25, tri.t3 = 0.3;
    frbarr3d_t barra{};
    barra.tipo = 'G', barra.b = 0.2, barra.h = 0.4;
    frtubo_t tubo{};
    tubo.diametro = 0.1, tubo.rugosidad = 1.5e-5;
    frcable_t cable{}, cable_t{};
    cable.seccion = 16, cable.fase = 'M';
    cable_t.seccion = 25, cable_t.fase = 't';
    frcongas_t gas{};
    gas.diametro = 0.05, gas.presion_servicio = 4;
    struct Caso {
        const char *nombre;
        uint32_t tipo;
        void *datos;
        const char *texto;   // by hand from the test's catalog
    };
    const Caso casos[] = {
        {"viga", FR_BAHORZINC, &viga, "Viga rect 0.30 0.50 si"},
        {"viga en L isostatica", FR_BAHORZINC, &viga_l, "Viga ele 0.30 0.50 iso"},
        {"pilar circular girado", FR_PILAR, &pilar, "Pilar circ 0.35 x 0.35 a 90.0 si"},
        {"triangulo", FR_TRIANG6, &tri, "Tri 0.20 0.25 0.30"},
        {"barra 3D", FR_BARRA3D, &barra, "B3D gen 0.20 0.40 si"},
        {"tubo", FR_TUBO, &tubo, "Tubo 0.100 1.5e-05"},
        {"cable monofasico", FR_CABLE, &cable, "Cable 16 mono"},
        {"cable trifasico", FR_CABLE, &cable_t, "Cable 25 tri"},
        {"gas", FR_CONGAS, &gas, "Gas 0.050 4"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        elemento_t e{ELEM_SIN_NUMERO, c.tipo, c.datos};
        std::string t;
        ASSERT_TRUE(vis3d_texto_info(e, &t));
        EXPECT_EQ(t, c.texto);
    }
    // floor parts, pumps and nodes show nothing
    for (uint32_t tipo : {FR_PARTE, FR_BOMBA, FR_NUDO3D}) {
        elemento_t e{7, tipo, &viga};
        std::string t;
        EXPECT_FALSE(vis3d_texto_info(e, &t)) << tipo;
    }
    // under ENPRUEBA the solver's number comes first
    unidad.pon("ENPRUEBA", "1");
    elemento_t e{41, FR_CABLE, &cable};
    std::string t;
    ASSERT_TRUE(vis3d_texto_info(e, &t));
    EXPECT_EQ(t, "(ielem_front=41)\nCable 16 mono");
    unidad.quita("ENPRUEBA");
}

TEST_F(Vista3D_Raton, FormatosQueNoTomanLosValoresDelTipo)
{
    struct Caso {
        const char *formato, *tipos;
        BOOL conforme;
    };
    const Caso casos[] = {
        {"%s %.3f x %.3f %s", "sffs", CIERTO},
        {"100%% %-8s %10.2e %lf %G", "sfff", CIERTO},
        {"sin valores", "", CIERTO},
        {"%s %d", "sf", FALSO},          // an int where a double goes
        {"%s %s", "sf", FALSO},          // a text where a double goes
        {"%s", "sf", FALSO},             // one value short
        {"%s %f %f", "sf", FALSO},       // one value too many
        {"%*f", "f", FALSO},             // a width from the arguments
        {"%n", "", FALSO},
        {"al final %", "", FALSO},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.formato);
        EXPECT_EQ(vis3d_formato_conforme(c.formato, c.tipos), c.conforme);
    }
}

class Vista3D_RatonFormatoMalo : public PruebaCatalogo {
protected:
    Vista3D_RatonFormatoMalo() : PruebaCatalogo(2500, {{2079, "Pilar %d %s"}, {1301, "rect"}, {687, "no"}}) {}
};

// A catalog format that does not take the column's values: the values in
// the code's own layout, and the message number reported once.
TEST_F(Vista3D_RatonFormatoMalo, MuestraLosValoresConLaDisposicionPropiaYAvisaUnaVez)
{
    frpilar_t pilar{};
    pilar.tipo = 'R', pilar.b = 0.3, pilar.h = 0.6, pilar.giro = 0.0, pilar.def_a_cort = 'N';
    elemento_t e{ELEM_SIN_NUMERO, FR_PILAR, &pilar};
    std::vector<std::string> textos;
    const std::vector<std::string> cajas = prueba_informes([&] {
        for (int k = 0; k < 2; k++) {
            std::string t;
            EXPECT_TRUE(vis3d_texto_info(e, &t));
            textos.push_back(t);
        }
    });
    ASSERT_EQ(textos.size(), 2u);
    EXPECT_EQ(textos[0], "Pilar rect 0.300 x 0.600 0.00 no");
    EXPECT_EQ(textos[1], textos[0]);
    int avisos = 0;
    for (const std::string &c : cajas) avisos += c.find("2079") != std::string::npos;
    EXPECT_EQ(avisos, 1) << ::testing::PrintToString(cajas);
}

}   // namespace

// Tests of the floor-plan hook of the mode's plans: the plan file of the
// built-in sample at the scale divisor, the contour sets of a setting-out
// file, the small rectangle without a first set, the sample measurement
// bars, and damaged setting-out files refused whole.
#include "ep2planos.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cajas_obra.h"
#include "ep2menu.h"
#include "ep2ops.h"
#include "obranom.h"
#include "obrapath.h"
#include "prueba_grupos_obra.h"
#include "velkspy.h"
#include <vector>
#include "obra.h"
#include "prueba_fpl.h"
#include "prueba_obra.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

const char *const PLANO = "/usr/VELK/TEMPORAL/PLANO1.FPL";

char *ruta_plano(const char *nombre, const obra_t *)
{
    EXPECT_STREQ(nombre, "PLANO1");
    return cad_duplica(PLANO);
}

class Ep2planos : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "Q8W",
                              unidad.en("usr/VELK/Q8W"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        ventanas_arranca();
        res_InicRecursos(EP_RECURSOS, 1);   // the mode's set, with its catalog
        antes_ = *ep_servicios();
        ep_servicios_t s = antes_;
        s.nombre_fichero_fpl = ruta_plano;
        ep_registra_servicios(&s);
        obra_crea(&o, CIERTO, FALSO);
        msg_selecciona_catalogo("/usr/VELK/Q8W/ENTPIL2", 1);
        ASSERT_NE(std::string(msg_texto_actual(EP_MSG_REPLANTEO_MAL)).find("%s"), std::string::npos);
    }
    void TearDown() override
    {
        ep_libera_contornos(&c1);
        ep_libera_contornos(&c2);
        obra_libera(&o);
        ep_registra_servicios(&antes_);
        ventanas_para();
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
    void replanteo(const std::string &texto) { UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/REPLANT.TMP"), texto); }
    ep_servicios_t antes_{};
    obra_t o{};
    ep_contornos_t c1{}, c2{};
};

// Without REPLANT.TMP: the 20 sides of the four sample contours at the
// divisor on layer 0 "TCPUMAIN" (pen 2), the second set empty, and the
// three sample bars.
TEST_F(Ep2planos, SinFicheroDeReplanteoLaMuestraALaEscala)
{
    int32_t n = 0;
    ep_medicion_t *m = nullptr;
    c2.numContornos = 99;
    EXPECT_TRUE(ep_plano_grupo("PLANO1", &o, 50.0, &n, &m, &c1, &c2));
    ASSERT_EQ(n, 3);
    for (int i = 0; i < 3; i++) {
        const int16_t e[7] = {(int16_t)(2 * i), (int16_t)i, (int16_t)(100 * i), (int16_t)(10 * i), 0, (int16_t)(i % 2), 0};
        for (int k = 0; k < 7; k++) EXPECT_EQ(m[i].valor[k], e[k]) << i << " " << k;
    }
    ep_libera_mediciones(m);
    ASSERT_EQ(c1.numContornos, 4);
    EXPECT_EQ(c1.contorno[0].tipo, 1);
    EXPECT_EQ(c1.contorno[0].numVertices, 8);
    EXPECT_EQ(c1.contorno[3].tipo, 0);
    EXPECT_DOUBLE_EQ(c1.contorno[2].vertice[1].x, 7.0);
    EXPECT_EQ(c2.numContornos, 0);
    const prueba_fpl_t f = prueba_lee_fpl(PLANO);
    EXPECT_TRUE(f.completo);
    EXPECT_EQ(f.capas.at(0), "TCPUMAIN");
    EXPECT_EQ(f.pluma_capa.at(0), 2);
    ASSERT_EQ(f.lineas.size(), 20u);
    EXPECT_EQ(f.lineas_de(0), 20);
    const std::array<double, 5> primera = {1.5 / 50, -0.1 / 50, 3.0 / 50, -0.1 / 50, 0};
    const std::array<double, 5> cierre = {1.4 / 50, 7.0 / 50, 1.5 / 50, -0.1 / 50, 0};
    for (int k = 0; k < 4; k++) {
        EXPECT_NEAR(f.lineas[0][k], primera[k], 1e-6) << k;
        EXPECT_NEAR(f.lineas[7][k], cierre[k], 1e-6) << k;
    }
}

// The file as the plans environment writes it: a first set of none and a
// second of one hole; nothing drawn, the second set handed back.  With no
// first set asked for, the small rectangle.
TEST_F(Ep2planos, LosConjuntosDelFicheroDeReplanteo)
{
    replanteo("0;\t num contornos\n"
              "1;\t num contornos\n"
              "3, HUECO\n"
              "1      , 2      ,  5, ESQ_pilar\n"
              "4.5    , 2      ,  0, viga\n"
              "4.5    , 6.25   , -1, CARA_pilar\n");
    EXPECT_TRUE(ep_plano_grupo("PLANO1", &o, 1.0, nullptr, nullptr, &c1, &c2));
    EXPECT_EQ(c1.numContornos, 0);
    ASSERT_EQ(c2.numContornos, 1);
    const ep_contorno_t &h = c2.contorno[0];
    EXPECT_EQ(h.tipo, 0);
    ASSERT_EQ(h.numVertices, 3);
    EXPECT_DOUBLE_EQ(h.vertice[0].x, 1.0);
    EXPECT_EQ(h.vertice[0].tipo, EP_VERTICE_ESQ_PILAR);
    EXPECT_EQ(h.vertice[0].valor, 5);
    EXPECT_EQ(h.vertice[1].tipo, EP_VERTICE_VIGA);
    EXPECT_DOUBLE_EQ(h.vertice[2].y, 6.25);
    EXPECT_EQ(h.vertice[2].tipo, EP_VERTICE_CARA_PILAR);
    EXPECT_EQ(h.vertice[2].valor, -1);
    EXPECT_EQ(prueba_lee_fpl(PLANO).lineas.size(), 0u);

    ep_libera_contornos(&c2);
    EXPECT_TRUE(ep_plano_grupo("PLANO1", &o, 1.0, nullptr, nullptr, nullptr, &c2));
    const prueba_fpl_t f = prueba_lee_fpl(PLANO);
    ASSERT_EQ(f.lineas.size(), 4u);
    for (const auto &l : f.lineas)
        for (int k = 0; k < 4; k++) EXPECT_TRUE(std::abs(l[k] - 0.1) < 1e-9 || std::abs(l[k] - 0.15) < 1e-9) << l[k];
    EXPECT_EQ(c2.numContornos, 1);
}

// A damaged file: said once (naming the file), no contour of either set.
TEST_F(Ep2planos, UnFicheroDeReplanteoDanyadoNoDaContornos)
{
    struct caso_t {
        const char *que, *texto;
    } casos[] = {
        {"mas corto que sus cuentas", "1;\n4, CONTORNO\n0, 0, 0, viga\n1, 0, 0, viga\n"},
        {"vertice de otra clase", "1;\n1, CONTORNO\n0, 0, 0, pilar\n0;\n"},
        {"contorno de otra clase", "1;\n1, AGUJERO\n0, 0, 0, viga\n0;\n"},
        {"cuenta que el fichero no cabe", "1;\n2000000000, CONTORNO\n0, 0, 0, viga\n0;\n"},
        {"cuenta negativa", "-1;\n0;\n"},
        {"valor que no es numero", "1;\n1, CONTORNO\nx, 0, 0, viga\n0;\n"},
        {"sin segundo conjunto", "0;\n"},
        {"vacio", ""},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.que);
        replanteo(c.texto);
        cajas_teclas() = {PLAT_VK_RETURN};
        const int antes = cajas_vistas();
        EXPECT_FALSE(ep_plano_grupo("PLANO1", &o, 1.0, nullptr, nullptr, &c1, &c2));
        EXPECT_EQ(cajas_vistas() - antes, 1);
        EXPECT_EQ(c1.numContornos, 0);
        EXPECT_EQ(c1.contorno, nullptr);
        EXPECT_EQ(c2.numContornos, 0);
        cajas_teclas().clear();
    }
}

// As the plans table's floor drawer: the sample's 20 sides drawn at the
// divisor (the sets freed: nothing handed back) and 1; a damaged file said
// once and 0, so the sheet is left as a drawing without data.
TEST_F(Ep2planos, ComoDibujoDePlantaDeLaTabla)
{
    EXPECT_EQ(ep_plano_de_planta("PLANO1", &o, 1, 1, nullptr, 50.0, 0, 0, 0), 1);
    const prueba_fpl_t f = prueba_lee_fpl(PLANO);
    EXPECT_TRUE(f.completo);
    ASSERT_EQ(f.lineas.size(), 20u);
    EXPECT_NEAR(f.lineas[0][0], 1.5 / 50, 1e-6);
    replanteo("1;\n1, CONTORNO\n0, 0, 0, pilar\n0;\n");
    cajas_teclas() = {PLAT_VK_RETURN};
    const int antes = cajas_vistas();
    EXPECT_EQ(ep_plano_de_planta("PLANO1", &o, 1, 1, nullptr, 50.0, 0, 0, 0), 0);
    EXPECT_EQ(cajas_vistas() - antes, 1);
    cajas_teclas().clear();
}

// Without the construction drawings' path there is no plan file: said
// "not available", the sets still handed back.
TEST_F(Ep2planos, SinLaRutaDelPlanoNoSeDibujaNada)
{
    ep_servicios_t s = *ep_servicios();
    s.nombre_fichero_fpl = nullptr;
    ep_registra_servicios(&s);
    cajas_teclas() = {PLAT_VK_RETURN};
    const int antes = cajas_vistas();
    EXPECT_TRUE(ep_plano_grupo("PLANO1", &o, 1.0, nullptr, nullptr, &c1, &c2));
    EXPECT_EQ(cajas_vistas() - antes, 1);
    EXPECT_EQ(c1.numContornos, 4);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/PLANO1.FPL")));
}

// A measurement count without its array is the caller's fault, reported.
TEST_F(Ep2planos, UnaCuentaDeMedicionesSinSuListaSeAvisa)
{
    int32_t n = 0;
    EXPECT_EXIT(ep_plano_grupo("PLANO1", &o, 1.0, &n, nullptr, nullptr, nullptr), testing::ExitedWithCode(4), "");
}

}  // namespace

namespace {

// What the plans environment got from the mode.
struct Entrega {
    int llamadas = 0;
    int32_t numGrupos = -1, numPlantas = -1;
    std::vector<int32_t> plantasGrupo;
    std::vector<std::string> grupos, plantas;
    std::string titulo, ruta;
    ep_ganchos_planos_t ganchos{};
    bool grabada = false;   // the job's file was there when the run began
};
Entrega s_entrega;
std::string s_principal;   // the job's main file on the test drive
void recoge(obra_t *obra, const ep_datos_planos_t *d, const char *ruta, const ep_ganchos_planos_t *g)
{
    Entrega &e = s_entrega;
    e.llamadas++;
    e.numGrupos = d->numGrupos;
    e.numPlantas = d->numPlantas;
    for (int32_t k = 0; k < d->numGrupos; k++) {
        e.plantasGrupo.push_back(d->numPlantasGrupo[k]);
        e.grupos.push_back(d->nombreGrupo[k]);
    }
    for (int32_t f = 0; f <= d->numPlantas; f++) e.plantas.push_back(d->nombrePlanta[f]);
    e.titulo = d->titulo;
    e.ruta = ruta != nullptr ? ruta : "";
    e.ganchos = *g;
    (void)obra;
    e.grabada = std::filesystem::exists(s_principal);
}
int16_t vuelve(obra_t *obra, const ep_datos_planos_t *d, const char *ruta, const ep_ganchos_planos_t *g)
{
    recoge(obra, d, ruta, g);
    return 7;
}

std::string libera(char *t)
{
    std::string r = t != nullptr ? t : "";
    if (t != nullptr) mem_free(t);
    return r;
}

// The lists the plans run is handed: each group's floors and name, the
// title of both titles, the foundation's and every floor's name; a job
// without groups hands no group lists and the foundation's name alone.
TEST_F(Ep2planos, LasListasDeLosPlanos)
{
    ep_datos_planos_t d;
    o.nombre = cad_duplica("\\LISTAS.Q8E");   // a named job, which owns its titles
    o.titulo_1 = cad_duplica("Edificio");
    ep_datos_planos(&o, &d);
    EXPECT_EQ(d.numGrupos, 0);
    EXPECT_EQ(d.numPlantasGrupo, nullptr);
    EXPECT_EQ(d.nombreGrupo, nullptr);
    ASSERT_NE(d.nombrePlanta, nullptr);
    EXPECT_EQ(std::string(d.nombrePlanta[0]), libera(obra_nombre_cimentacion(&o)));
    EXPECT_STREQ(d.titulo, "Edificio");
    ep_libera_datos_planos(&d);

    prueba_grupo_de_plantas(&o, 2);
    prueba_grupo_de_plantas(&o, 1);
    o.titulo_2 = cad_duplica(" B");
    ep_datos_planos(&o, &d);
    ASSERT_EQ(d.numGrupos, 2);
    ASSERT_EQ(d.numPlantas, 3);
    EXPECT_EQ(d.numPlantasGrupo[0], 2);
    EXPECT_EQ(d.numPlantasGrupo[1], 1);
    for (uint16_t g = 1; g <= 2; g++) EXPECT_EQ(std::string(d.nombreGrupo[g - 1]), libera(obra_nombre_grupo(&o, g)));
    EXPECT_EQ(std::string(d.nombrePlanta[0]), libera(obra_nombre_cimentacion(&o)));
    for (uint16_t f = 1; f <= 3; f++) EXPECT_EQ(std::string(d.nombrePlanta[f]), libera(obra_nombre_planta(&o, f)));
    EXPECT_STREQ(d.titulo, "Edificio B");
    ep_libera_datos_planos(&d);
    EXPECT_EQ(d.nombrePlanta, nullptr);
}

// Row 26: the job written, then the plans environment run with the lists,
// the job's data folder and the mode's hooks; without the environment
// "not available" and nothing written.  The resume at the start hands the
// same and answers what the environment answers, 0 without it.
TEST_F(Ep2planos, LaFilaDePlanosGrabaLaObraYLlamaAlEntorno)
{
    prueba_grupo_de_plantas(&o, 1);
    o.titulo_1 = cad_duplica("Planos");
    o.nombre = cad_duplica("\\PLANOS.Q8E");
    const std::string principal = unidad.en("PLANOS.Q8E").string();
    s_principal = principal;
    std::filesystem::remove(principal);

    // without the environment
    const int antes = cajas_vistas();
    cajas_teclas() = {PLAT_VK_RETURN};
    s_entrega = Entrega{};
    EXPECT_EQ(ep_op_planos(0, 0, &o), -1);
    EXPECT_EQ(cajas_vistas() - antes, 1);
    EXPECT_FALSE(std::filesystem::exists(principal));
    EXPECT_EQ(ep_vuelve_de_planos(&o), 0);
    EXPECT_EQ(s_entrega.llamadas, 0);

    ep_servicios_t s = *ep_servicios();
    s.planos = recoge;
    s.vuelve_de_planos = vuelve;
    ep_registra_servicios(&s);
    EXPECT_EQ(ep_op_planos(0, 0, &o), -1);
    ASSERT_EQ(s_entrega.llamadas, 1);
    EXPECT_TRUE(s_entrega.grabada);
    EXPECT_EQ(s_entrega.numGrupos, 1);
    EXPECT_EQ(s_entrega.titulo, "Planos");
    EXPECT_EQ(s_entrega.plantas.size(), 2u);
    EXPECT_EQ(s_entrega.ruta, libera(opath_fichero_dat(o.nombre, NULL)));
    EXPECT_EQ(s_entrega.ganchos.plano_grupo, ep_plano_grupo);
    EXPECT_EQ(s_entrega.ganchos.plano_de_planta, ep_plano_de_planta);
    EXPECT_EQ(s_entrega.ganchos.fin, ep_fin_planos);
    EXPECT_EQ(s_entrega.ganchos.aceros_predeterminados, nullptr);
    ASSERT_NE(s_entrega.ganchos.inicio_hoja, nullptr);
    s_entrega.ganchos.inicio_hoja();
    s_entrega.ganchos.fin_hoja();
    // the resume writes nothing
    std::filesystem::remove(principal);
    s_entrega = Entrega{};
    EXPECT_EQ(ep_vuelve_de_planos(&o), 7);
    EXPECT_EQ(s_entrega.llamadas, 1);
    EXPECT_FALSE(s_entrega.grabada);
    EXPECT_EQ(s_entrega.plantasGrupo, std::vector<int32_t>{1});
}

// The end hook ends the program at once with its code.
TEST_F(Ep2planos, ElFinDeLosPlanosTerminaConSuCodigo)
{
    EXPECT_EXIT(ep_fin_planos(3), testing::ExitedWithCode(3), "");
}

}  // namespace

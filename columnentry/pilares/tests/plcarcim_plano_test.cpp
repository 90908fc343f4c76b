// Tests of the foundation-load plan itself, end to end through stand-ins of
// the construction drawings and the plans environment (the label and
// section drawings draw their boxes, the composition list gets a line a
// record): the plot file read back, the labels at their anchors, the
// supported column left out, the composition entries and the units and
// signs, the empty plan, the label-size dump, plan 100 refused.
#include "plcarcim.h"
#include "plcarcim_entorno.h"
#include "tplopc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cajas_obra.h"
#include "convers.h"
#include "cotas.h"
#include "fncpilar.h"
#include "pantalla_prueba.h"
#include "prueba_informes.h"
#include "tipos_prueba.h"
#include "velkio.h"
#include "vplan.h"
#include "vplan_primitivas.h"
#include "vplf.h"
#include "vplf_lee.h"

namespace {

const int DIV = 50;   // plan scale 1:50

void dim_referencia(obra_t *, BOOL, uint16_t, const plcarcim_plano_t *, const defplano_cargcim_t *, double *w, double *h)
{
    *w = 0.50;
    *h = 0.20;
}
void dim_cuadro(obra_t *, BOOL, uint16_t, const plcarcim_plano_t *, const defplano_cargcim_t *, FILE *, double *w,
                double *h)
{
    *w = 1.00;
    *h = 0.60;
}
void dim_arranques(obra_t *, uint16_t, const plcarcim_plano_t *, const defplano_cargcim_t *, double *w, double *h,
                   uint16_t *lineas)
{
    *w = 0.80;
    *h = 0.30;
    *lineas = 2;
}
// A label is drawn as its box, a section as a 0.40 x 0.30 box at the origin.
void dibuja_rotulo(vplan_salida_t *s, obra_t *, BOOL, uint16_t, int, double x1, double y1, double x2, double y2,
                   const plcarcim_plano_t *, const defplano_cargcim_t *, FILE *)
{
    vplan_rectangulo(s, x1, y1, x2, y2);
}
void dibuja_seccion(vplan_salida_t *s, obra_t *, uint16_t, BOOL, const dgcarcim_opc_dibujo_t *)
{
    vplan_rectangulo(s, -0.20 / DIV, -0.15 / DIV, 0.20 / DIV, 0.15 / DIV);
}
char *nombre_fpl(const obra_t *, const char *corto) { return cad_formato("/%s.FPL", corto); }
void cajetin(FILE *l, const void *) { fprintf(l, "CAJETIN\n"); }
void tablas(FILE *l) { fprintf(l, "TABLAS\n"); }
void dibujo(FILE *l, uint16_t n, const char *titulo, int) { fprintf(l, "DIBUJOS %u %s\n", n, titulo); }
void datos(FILE *l) { fprintf(l, "DATOS\n"); }
void contorno(FILE *l, const double *x, const double *y, uint16_t n)
{
    fprintf(l, "CONTORNO %u %.4f %.4f %.4f %.4f\n", n, x[0], y[0], x[2], y[2]);
}
void rectangulo(FILE *l, double w, double h) { fprintf(l, "RECTANGULO %d\n", w > 0 && h > 0); }
BOOL s_unidades = FALSO;
BOOL configuracion(defplano_cargcim_t *c)
{
    c->con_unidades_y_signos = s_unidades;
    c->unidades_y_signos_tam = 1;
    return CIERTO;
}

struct caja_t {
    double x1, y1, x2, y2;
};
// The rectangles of a plot file (four lines each, as vplan_rectangulo draws them), in paper units.
std::vector<caja_t> cajas_del_fichero(const char *ruta)
{
    vplf_t *f = vplf_crea();
    BYTE capa = 0;
    std::vector<caja_t> cajas;
    if (!vplf_abre(f, ruta, "rb", &capa)) {
        vplf_destruye(f);
        ADD_FAILURE() << "no se abre " << ruta;
        return cajas;
    }
    std::vector<std::array<double, 4>> lineas;
    BYTE codigo = 0;
    BOOL fin = FALSO;
    while (vplf_lee_codigo(f->m_file, &codigo, &fin) && !fin) {
        if (codigo == VPLF_FIN) break;
        if (codigo == VPLF_LINEA) {
            std::array<double, 4> l{};
            vplf_lee_linea(f->m_file, &l[0], &l[1], &l[2], &l[3]);
            lineas.push_back(l);
        } else if (codigo == VPLF_ATRIBUTOS) {
            BYTE a, b, c, d, e, g;
            vplf_lee_atributos(f->m_file, codigo, &a, &b, &c, &d, &e, &g);
        } else if (codigo == VPLF_SOLO_CAPA) {
            BYTE a, b, c, d, e, g;
            vplf_lee_atributos(f->m_file, codigo, &a, &b, &c, &d, &e, &g);
        } else if (codigo == VPLF_CAPA) {
            BYTE c, p, co, t, e;
            char *n = NULL;
            vplf_lee_capa(f->m_file, &c, &n, &p, &co, &t, &e);
            EXPECT_STREQ(n, "CARGCIM");
            mem_free(n);
        } else if (codigo == VPLF_COMIENZA_BLOQUE || codigo == VPLF_TERMINA_BLOQUE) {
        } else {
            ADD_FAILURE() << "registro inesperado " << (int)codigo;
            break;
        }
    }
    vplf_cierra(f, capa);
    vplf_destruye(f);
    for (size_t i = 0; i + 3 < lineas.size(); i += 4) {
        double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
        for (size_t k = i; k < i + 4; k++) {
            x1 = std::min({x1, lineas[k][0], lineas[k][2]});
            x2 = std::max({x2, lineas[k][0], lineas[k][2]});
            y1 = std::min({y1, lineas[k][1], lineas[k][3]});
            y2 = std::max({y2, lineas[k][1], lineas[k][3]});
        }
        cajas.push_back({x1, y1, x2, y2});
    }
    return cajas;
}
bool hay_caja(const std::vector<caja_t> &cajas, caja_t e)
{
    for (const caja_t &c : cajas)
        if (fabs(c.x1 - e.x1) < 2e-5 && fabs(c.y1 - e.y1) < 2e-5 && fabs(c.x2 - e.x2) < 2e-5 && fabs(c.y2 - e.y2) < 2e-5)
            return true;
    return false;
}
std::string lee(const std::string &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class PlanoCargasCompleto : public ObraTipos {
protected:
    void SetUp() override
    {
        ObraTipos::SetUp();
        o.puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
        cota_inic_geo(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();   // the units of the units-and-signs drawing
        o.datosPlanosEstr = &planos_;
        planos_.numPlanosCargasCim = 1;
        plcarcim_servicios_t s{};
        s.dim_referencia = dim_referencia;
        s.dim_cuadro = dim_cuadro;
        s.dim_arranques = dim_arranques;
        s.dibuja_rotulo = dibuja_rotulo;
        s.dibuja_seccion = dibuja_seccion;
        s.nombre_fichero_fpl = nombre_fpl;
        s.lee_configuracion = configuracion;
        s.graba_cajetin = cajetin;
        s.graba_tablas = tablas;
        s.graba_dibujo = dibujo;
        s.graba_datos_dibujo = datos;
        s.graba_contorno = contorno;
        s.graba_rectangulo = rectangulo;
        plcarcim_registra_servicios(&s);
        s_unidades = FALSO;
        pl_.divEscala = DIV;
        pl_.con_ref = CIERTO;
        pl_.con_arranques = CIERTO;
        pl_.id = 0;
    }
    void TearDown() override
    {
        plcarcim_registra_servicios(NULL);
        for (uint16_t p = 0; p < o.numPilares; p++) {
            mem_free(o.pilar[p].desplRotulos);
            o.pilar[p].desplRotulos = NULL;
        }
        o.datosPlanosEstr = NULL;
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        cota_libera_geo(o.puntos, NULL, NULL);
        mem_free(o.puntos);
        ObraTipos::TearDown();
    }
    // A 0.40 x 0.30 column centred at (x, y) from floor primera, its labels
    // at the default displacements.
    uint16_t pilar_en(double x, double y, uint16_t primera = 0, char apoyo = 'A')
    {
        const cota_ref_t nulo = cota_punto_nulo();
        const uint16_t k = cota_anyade_coord(&nulo, x, &nulo, y, NULL, NULL, &o.puntos->PunBase, 0);
        const uint16_t i = columna({1}, primera, 0.40);
        o.pilar[i].punto = k;
        o.pilar[i].cimentacion_o_apeo = apoyo;
        o.pilar[i].desplRotulos = (double (*)[6])mem_calloc(1, sizeof(double[6]));
        const double d[6] = {1.01, 1.01, -1.01, -1.01, -1.01, 1.01};
        memcpy(o.pilar[i].desplRotulos[0], d, sizeof d);
        return i;
    }
    BOOL plano(uint16_t numero, array_t *ficheros = NULL)
    {
        FILE *lista = lc_fopen("/DIBUJOS.LST", "w", "prueba", __LINE__);
        const BOOL r = plcarcim_plano_cargas_cimentacion(&o, numero, lista, 0, &pl_, NULL, NULL, NULL, 0, CIERTO,
                                                         ficheros);
        lc_fclose(lista);
        return r;
    }
    // The plan with the dialog engine's boxes answered and their texts kept.
    BOOL plano_con_cajas(uint16_t numero)
    {
        ventanas_arranca();
        texto_.clear();
        cajas_funcion() = [this](qdlog d) {
            for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
                if (const char *t = di_TextoDeItem(it); t != nullptr) texto_ += t;
            plat_entrada_tecla(PLAT_VK_RETURN);
        };
        const BOOL r = plano(numero);
        cajas_funcion() = nullptr;
        ventanas_para();
        return r;
    }
    std::string texto_;
    datosPlanosEstr_t planos_{};
    int16_t sistema_ = 1;
    plcarcim_plano_t pl_{};
};

TEST_F(PlanoCargasCompleto, ElPlanoLlevaLasSeccionesYLosRotulosEnSusAnclajes)
{
    pilar_en(0, 0);
    pilar_en(10, 0);
    pilar_en(20, 0, 2, 'A');   // supported on floor 2: not on the plan
    array_t *ficheros = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(plano(7, ficheros));
    ASSERT_EQ(arr_GetNumElementos(ficheros), 1u);
    EXPECT_STREQ(arr_GetCADENA(ficheros, 0), "/CARCIM07.FPL");
    arr_Destruir(ficheros);
    const std::vector<caja_t> c = cajas_del_fichero("/CARCIM07.FPL");
    // two sections and three labels each
    ASSERT_EQ(c.size(), 8u);
    for (double x0 : {0.0, 10.0}) {
        const double d = DIV;
        EXPECT_TRUE(hay_caja(c, {(x0 - 0.20) / d, -0.15 / d, (x0 + 0.20) / d, 0.15 / d})) << x0;
        // reference (1.01, 1.01): 0.01 m beyond the upper right corner, box up and right
        EXPECT_TRUE(hay_caja(c, {(x0 + 0.21) / d, 0.16 / d, (x0 + 0.71) / d, 0.36 / d})) << x0;
        // load table (-1.01, -1.01): beyond the lower left corner, box down and left
        EXPECT_TRUE(hay_caja(c, {(x0 - 1.21) / d, -0.76 / d, (x0 - 0.21) / d, -0.16 / d})) << x0;
        // starter bars (-1.01, 1.01): upper left
        EXPECT_TRUE(hay_caja(c, {(x0 - 1.01) / d, 0.16 / d, (x0 - 0.21) / d, 0.46 / d})) << x0;
    }
    // the composition entries: a drawing, its outline (paper units), its file
    const std::string l = lee(unidad.en("DIBUJOS.LST"));
    EXPECT_EQ(l.rfind("1, CAJETIN\nTABLAS\nDIBUJOS 1 ", 0), 0u) << l;
    EXPECT_NE(l.find(std::string(msg_texto("/usr/VELK/Q8W/ENTPIL2", 1697)) + " n.7\n1\nDATOS\nCONTORNO 4 -0.0242 -0.0152 0.2142 0.0092\n"),
              std::string::npos)
        << l;
    EXPECT_NE(l.find("/CARCIM07.FPL\n0\n"), std::string::npos) << l;
    EXPECT_EQ(l.find("Unidades y signos"), std::string::npos);
}

// The circles and lines of a plot file, in paper units.
struct trazos_t {
    std::vector<std::array<double, 3>> circulos;   // centre, radius
    std::vector<std::array<double, 4>> lineas;
};
trazos_t trazos_del_fichero(const char *ruta)
{
    trazos_t t;
    vplf_t *f = vplf_crea();
    BYTE capa = 0;
    if (!vplf_abre(f, ruta, "rb", &capa)) {
        vplf_destruye(f);
        ADD_FAILURE() << "no se abre " << ruta;
        return t;
    }
    BYTE codigo = 0;
    BOOL fin = FALSO;
    while (vplf_lee_codigo(f->m_file, &codigo, &fin) && !fin) {
        if (codigo == VPLF_FIN) break;
        if (codigo == VPLF_LINEA) {
            std::array<double, 4> l{};
            vplf_lee_linea(f->m_file, &l[0], &l[1], &l[2], &l[3]);
            t.lineas.push_back(l);
        } else if (codigo == VPLF_CIRCULO) {
            std::array<double, 3> c{};
            vplf_lee_circulo(f->m_file, &c[0], &c[1], &c[2]);
            t.circulos.push_back(c);
        } else if (codigo == VPLF_ATRIBUTOS || codigo == VPLF_SOLO_CAPA) {
            BYTE a, b, c, d, e, g;
            vplf_lee_atributos(f->m_file, codigo, &a, &b, &c, &d, &e, &g);
        } else if (codigo == VPLF_CAPA) {
            BYTE c, p, co, tt, e;
            char *n = NULL;
            vplf_lee_capa(f->m_file, &c, &n, &p, &co, &tt, &e);
            mem_free(n);
        } else if (codigo != VPLF_COMIENZA_BLOQUE && codigo != VPLF_TERMINA_BLOQUE) {
            ADD_FAILURE() << "registro inesperado " << (int)codigo;
            break;
        }
    }
    vplf_cierra(f, capa);
    vplf_destruye(f);
    return t;
}

// A foundation shear wall 4 m long and 0.30 thick at (6, 2) (outline
// 6..10 x 1.85..2.15): its outline and, at the outline's centre (8, 2), its
// centre mark: a circle as wide as the wall (radius 0.15) and two lines
// through the centre 0.225 m to each side, all over the scale divisor.
TEST_F(PlanoCargasCompleto, UnaPantallaLlevaSuMarcaDeCentro)
{
    geoObra_t pantallas{};
    prueba_pantalla_recta_en(&o, &pantallas, &planos_, 6.0, 2.0);
    const BOOL r = plano(3);
    const trazos_t t = trazos_del_fichero("/CARCIM03.FPL");
    geo_libera(&pantallas);
    o.pantallas = NULL;
    ASSERT_TRUE(r);
    const double d = DIV;
    ASSERT_EQ(t.circulos.size(), 1u);
    EXPECT_NEAR(t.circulos[0][0], 8.0 / d, 1e-9);
    EXPECT_NEAR(t.circulos[0][1], 2.0 / d, 1e-9);
    EXPECT_NEAR(t.circulos[0][2], 0.15 / d, 1e-9);
    auto hay = [&](double x1, double y1, double x2, double y2) {
        for (const auto &l : t.lineas)
            if (std::fabs(l[0] - x1 / d) < 1e-9 && std::fabs(l[1] - y1 / d) < 1e-9 && std::fabs(l[2] - x2 / d) < 1e-9 &&
                std::fabs(l[3] - y2 / d) < 1e-9)
                return true;
        return false;
    };
    EXPECT_TRUE(hay(8.0 - 0.225, 2.0, 8.0 + 0.225, 2.0));
    EXPECT_TRUE(hay(8.0, 2.0 - 0.225, 8.0, 2.0 + 0.225));
    EXPECT_TRUE(hay(6.0, 1.85, 10.0, 1.85) || hay(10.0, 1.85, 6.0, 1.85));   // the outline
}

TEST_F(PlanoCargasCompleto, LaTablaDeLosPlanosLlegaAlPlano)
{
    pilar_en(0, 0);
    *fncpil_tabla() = fncPilares_t{};
    plcarcim_registra_fnc_pilares();
    ASSERT_NE(fncpil_tabla()->pil_cargcim_cargas_a_cimentacion, nullptr);
    EXPECT_EQ(fncpil_tabla()->pil_cargcim_edita_despl_rotulos, nullptr);   // the construction drawings'
    // the table hands the plans environment's own entry: scale 1:100 here,
    // references and starter bars, the job's first foundation-load plan
    pl_cargas_cim_t entrada{};
    entrada.divEscala = 100;
    entrada.con_ref_pilares = CIERTO;
    entrada.con_arranques = CIERTO;
    entrada.numero = 0;
    FILE *lista = lc_fopen("/DIBUJOS.LST", "w", "prueba", __LINE__);
    EXPECT_TRUE(fncpil_tabla()->pil_cargcim_cargas_a_cimentacion(&o, 3, lista, 0, &entrada, NULL, NULL, NULL, 0,
                                                                 CIERTO, NULL));
    lc_fclose(lista);
    *fncpil_tabla() = fncPilares_t{};
    // the section and its three labels, the labels at the entry's scale
    // (the boxes of the default offsets, as in the plan's own test, over 100)
    const std::vector<caja_t> c = cajas_del_fichero("/CARCIM03.FPL");
    ASSERT_EQ(c.size(), 4u);
    const double d = 100;
    EXPECT_TRUE(hay_caja(c, {-0.20 / DIV, -0.15 / DIV, 0.20 / DIV, 0.15 / DIV}));   // the test's section, as drawn
    EXPECT_TRUE(hay_caja(c, {0.21 / d, 0.16 / d, 0.71 / d, 0.36 / d}));
    EXPECT_TRUE(hay_caja(c, {-1.21 / d, -0.76 / d, -0.21 / d, -0.16 / d}));
    EXPECT_TRUE(hay_caja(c, {-1.01 / d, 0.16 / d, -0.21 / d, 0.46 / d}));
}

// The entry of the plans environment turned into the plan's record: each
// switch of the entry lands on its own field and on no other.
TEST(PlanoCargasDeEntorno, CadaOpcionEnSuCampo)
{
    struct caso_t {
        int16_t pl_cargas_cim_t::*entrada;
        BOOL plcarcim_plano_t::*plano;
    };
    const caso_t casos[] = {
        {&pl_cargas_cim_t::con_ref_pilares, &plcarcim_plano_t::con_ref},
        {&pl_cargas_cim_t::con_desniveles, &plcarcim_plano_t::con_niveles},
        {&pl_cargas_cim_t::con_dimensiones, &plcarcim_plano_t::con_cotas},
        {&pl_cargas_cim_t::con_posicion, &plcarcim_plano_t::pos_pilares},
        {&pl_cargas_cim_t::con_punto_fijo, &plcarcim_plano_t::punto_fijo_pilares},
        {&pl_cargas_cim_t::con_arranques, &plcarcim_plano_t::con_arranques},
        {&pl_cargas_cim_t::con_momentos, &plcarcim_plano_t::con_momentos},
        {&pl_cargas_cim_t::cortantes, &plcarcim_plano_t::cortantes},
    };
    const BOOL plcarcim_plano_t::*todos[] = {&plcarcim_plano_t::con_ref,      &plcarcim_plano_t::con_niveles,
                                             &plcarcim_plano_t::con_cotas,    &plcarcim_plano_t::pos_pilares,
                                             &plcarcim_plano_t::punto_fijo_pilares, &plcarcim_plano_t::con_arranques,
                                             &plcarcim_plano_t::con_momentos, &plcarcim_plano_t::cortantes};
    for (const caso_t &k : casos) {
        pl_cargas_cim_t e{};
        e.divEscala = 75;
        e.numero = 2;
        e.*k.entrada = 1;
        plcarcim_plano_t p{};
        p.en_lote = CIERTO;   // overwritten: the builder sets it
        plcarcim_plano_de_entorno(&e, &p);
        EXPECT_EQ(p.divEscala, 75);
        EXPECT_EQ(p.id, 2);
        EXPECT_FALSE(p.en_lote);
        EXPECT_EQ(p.replanteo_3, 0);
        for (auto f : todos) EXPECT_EQ(p.*f != 0, f == k.plano) << (int)(&k - casos);
    }
    pl_cargas_cim_t e{};
    e.acotar_centro = 1;   // the third setting-out value goes on unchanged
    plcarcim_plano_t p{};
    plcarcim_plano_de_entorno(&e, &p);
    EXPECT_EQ(p.replanteo_3, 1);
}

TEST_F(PlanoCargasCompleto, LasUnidadesYSignosVanEnSuPropioFichero)
{
    // the fonts of the drawings, as installed
    std::error_code ec;
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"), ec);
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                          unidad.en("usr/VELK/PLANOS"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ec);
    pilar_en(0, 0);
    s_unidades = CIERTO;
    array_t *ficheros = arr_Crear(0, elem_CADENA, 0);
    ASSERT_TRUE(plano(7, ficheros));
    ASSERT_EQ(arr_GetNumElementos(ficheros), 2u);
    EXPECT_STREQ(arr_GetCADENA(ficheros, 1), "/UDSCIM07.FPL");
    arr_Destruir(ficheros);
    const std::string l = lee(unidad.en("DIBUJOS.LST"));
    EXPECT_NE(l.find("DIBUJOS 2 "), std::string::npos) << l;
    EXPECT_NE(l.find("0\n1\nDATOS\nRECTANGULO 1\nUnidades y signos n.7\n/UDSCIM07.FPL\n0\n"), std::string::npos) << l;
    EXPECT_TRUE(std::filesystem::exists(unidad.en("UDSCIM07.FPL")));
}

TEST_F(PlanoCargasCompleto, UnPlanoSinNadaAvisaYDejaUnaHojaVacia)
{
    pilar_en(20, 0, 2, 'A');   // nothing on the foundation
    EXPECT_FALSE(plano_con_cajas(1));
    EXPECT_EQ(cajas_vistas(), 1);
    EXPECT_NE(texto_.find(msg_texto("/usr/VELK/BRALDEN/ENTORNO", 911)), std::string::npos) << texto_;
    EXPECT_EQ(lee(unidad.en("DIBUJOS.LST")), "0, CAJETIN\nTABLAS\n");
}

TEST_F(PlanoCargasCompleto, ElPlanoCienSeRehusaSinEscribirNada)
{
    pilar_en(0, 0);
    std::vector<std::string> informes = prueba_informes([&] { EXPECT_FALSE(plano(100)); });
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("numPlanoCargCim < 100"), std::string::npos);
    EXPECT_EQ(lee(unidad.en("DIBUJOS.LST")), "");
}

TEST_F(PlanoCargasCompleto, SinLosServiciosDeLosPlanosNoEstaDisponible)
{
    pilar_en(0, 0);
    plcarcim_registra_servicios(NULL);
    EXPECT_FALSE(plano_con_cajas(1));
    EXPECT_EQ(cajas_vistas(), 1);
    EXPECT_NE(texto_.find("Opci\xA2n no disponible en esta versi\xA2n"), std::string::npos) << texto_;
    EXPECT_FALSE(std::filesystem::exists(unidad.en("CARCIM01.FPL")));
}

TEST_F(PlanoCargasCompleto, ConDebugCargasSeVuelcanLasDimensiones)
{
    pilar_en(0, 0);
    setenv("DEBUGCARGAS", "1", 1);
    ASSERT_TRUE(plano(1));
    EXPECT_EQ(lee(unidad.en("DIMENSIO/dimpil")),
              " DIMENSIONES PILARES \n PILAR P1 \n 0.5000 0.2000 1.0000 0.6000 0.8000 0.3000 2\n");
    EXPECT_EQ(lee(unidad.en("DIMENSIO/dimpant")), "");
    // a second run finds the folder and says so, and writes the files again
    std::vector<std::string> avisos = prueba_informes([&] { EXPECT_TRUE(plano(1)); });
    unsetenv("DEBUGCARGAS");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("DIMENSIO, ya existe"), std::string::npos) << avisos[0];
    EXPECT_NE(lee(unidad.en("DIMENSIO/dimpil")).find("PILAR P1"), std::string::npos);
}

}   // namespace

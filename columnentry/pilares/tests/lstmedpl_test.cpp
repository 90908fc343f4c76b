// Tests of the column measurement: the values' texts, the bar weights by
// hand (7.85 t/m3), the per-floor tables, the bar summary with the waste
// factor, the per-floor totals of the beam measurement and the chapter
// without the column drawings' grouping.  The grouping and the bars of the
// groups belong to the column drawings, another subsystem: the tests stand
// in for it with fixed groups and bar tables.
#include "prueba_miembro.h"
#include "lstmedpl.h"

#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cajas_obra.h"
#include "acerolam.h"
#include "datmater.h"
#include "descpiez.h"
#include "dimpilmt.h"
#include "lstpil.h"
#include "tipos_prueba.h"
#include "velkio.h"
#include "listado_prueba.h"

// The column drawings' bar list, as the stand-in keeps it.
struct pildib_barras_t {
    std::vector<lstmedpl_barra_t> barras;
};

namespace {

static const char *E(uint16_t n) { return msg_texto("/usr/VELK/Q8W/ENTPIL2", n); }

// The stand-in of the column drawings: groups and their bars, by group.
struct grupo_prueba_t {
    std::vector<uint16_t> pilares;
    std::vector<uint16_t> plantas;         // one stretch a floor, 3 m high
    std::vector<lstmedpl_barra_t> verticales, estribos;
};
std::vector<grupo_prueba_t> s_grupos;

void agrupa(uint16_t *num, pildib_grupo_t **grupos, obra_t *, uint16_t, uint16_t, int)
{
    *num = (uint16_t)s_grupos.size();
    *grupos = (pildib_grupo_t *)mem_calloc(s_grupos.size() + 1, sizeof(pildib_grupo_t));
    for (size_t g = 0; g < s_grupos.size(); g++) {
        pildib_grupo_t *x = &(*grupos)[g];
        x->es_pilar = CIERTO;
        x->numpil_o_pant = (uint16_t)s_grupos[g].pilares.size();
        x->indice = (uint16_t *)mem_calloc(x->numpil_o_pant, sizeof(uint16_t));
        for (uint16_t i = 0; i < x->numpil_o_pant; i++) x->indice[i] = s_grupos[g].pilares[i];
        x->numTramos = (uint16_t)s_grupos[g].plantas.size();
        x->tramo = (pildib_tramo_t *)mem_calloc(x->numTramos, sizeof(pildib_tramo_t));
        for (uint16_t t = 0; t < x->numTramos; t++) {
            const uint16_t p = s_grupos[g].plantas[t];
            x->tramo[t].plinic = x->tramo[t].plfin = p;
            x->tramo[t].z_abajo = (double *)mem_calloc(1, sizeof(double));
            x->tramo[t].z_arriba = (double *)mem_calloc(1, sizeof(double));
            x->tramo[t].z_abajo[0] = 3.0 * (p - 1);
            x->tramo[t].z_arriba[0] = 3.0 * p;
        }
    }
}
void libera_grupos(uint16_t num, pildib_grupo_t *grupos)
{
    for (uint16_t g = 0; g < num; g++) {
        mem_free(grupos[g].indice);
        for (uint16_t t = 0; t < grupos[g].numTramos; t++) {
            mem_free(grupos[g].tramo[t].z_abajo);
            mem_free(grupos[g].tramo[t].z_arriba);
        }
        mem_free(grupos[g].tramo);
    }
    mem_free(grupos);
}
size_t grupo_de(const pildib_grupo_t *g)
{
    for (size_t k = 0; k < s_grupos.size(); k++)
        if (s_grupos[k].pilares[0] == g->indice[0]) return k;
    return 0;
}
pildib_barras_t *crea_barras() { return new pildib_barras_t; }
void verticales(pildib_barras_t *l, obra_t *, const pildib_grupo_t *g, uint16_t, double)
{
    for (const lstmedpl_barra_t &b : s_grupos[grupo_de(g)].verticales) l->barras.push_back(b);
}
void estribos(pildib_barras_t *l, obra_t *, const pildib_grupo_t *g, uint16_t, double)
{
    for (const lstmedpl_barra_t &b : s_grupos[grupo_de(g)].estribos) l->barras.push_back(b);
}
lstmedpl_barra_t *tabla(pildib_barras_t *l, uint32_t *num)
{
    *num = (uint32_t)l->barras.size();
    lstmedpl_barra_t *t = (lstmedpl_barra_t *)mem_calloc(l->barras.size() + 1, sizeof(lstmedpl_barra_t));
    for (size_t i = 0; i < l->barras.size(); i++) t[i] = l->barras[i];
    return t;
}
void libera_barras(pildib_barras_t *l) { delete l; }
double s_merma = 10.0;
double merma() { return s_merma; }

using celda_t = std::tuple<int, int, int, std::string>;   // row, column, line, text

// The cells of a compressed listing in file order.
std::vector<celda_t> celdas(const std::string &listado)
{
    const std::vector<std::string> ls = listado_lineas(listado);
    std::vector<celda_t> c;
    for (size_t i = 0; i + 5 < ls.size(); i++) {
        if (ls[i] != "T" && ls[i] != "N") continue;
        if (ls[i + 2].empty() || !isdigit((unsigned char)ls[i + 2][0])) continue;
        c.emplace_back(std::stoi(ls[i + 2]), std::stoi(ls[i + 3]), std::stoi(ls[i + 4]), ls[i + 5]);
        i += 5;
    }
    return c;
}
// The cells appear in this order (a text compared without its padding).
void en_orden(const std::vector<celda_t> &c, const std::vector<celda_t> &esperadas)
{
    size_t p = 0;
    for (const celda_t &e : esperadas) {
        bool hallada = false;
        for (; p < c.size() && !hallada; p++)
            hallada = std::get<0>(c[p]) == std::get<0>(e) && std::get<1>(c[p]) == std::get<1>(e) &&
                      std::get<2>(c[p]) == std::get<2>(e) && listado_recorta(std::get<3>(c[p])) == std::get<3>(e);
        ASSERT_TRUE(hallada) << "falta o fuera de orden: (" << std::get<0>(e) << "," << std::get<1>(e) << ","
                             << std::get<2>(e) << ") " << std::get<3>(e);
    }
}

// The listing's services as the plans' grouping and the bar drawings give
// them, from the groups and bars of s_grupos.
lstmedpl_servicios_t servicios()
{
    lstmedpl_servicios_t s{};
    s.agrupa_pilares = agrupa;
    s.libera_grupos = libera_grupos;
    s.crea_barras = crea_barras;
    s.barras_verticales = verticales;
    s.barras_horizontales = estribos;
    s.tabla_barras = tabla;
    s.libera_barras = libera_barras;
    return s;
}

class Medicion : public ObraTipos {
protected:
    void SetUp() override
    {
        ObraTipos::SetUp();
        guardado_ = DatMater;
        memset(&DatMater, 0, sizeof DatMater);
        horm_ = {(char *)"HA-25", NULL, 255, 1.5, 300000};
        DatMater.numHorms = 1;
        DatMater.hormigon = &horm_;
        diam_[0] = diametro_t{};
        diam_[0].nombre = (char *)"D8";
        diam_[0].area_m2 = 5.0e-5;
        diam_[1] = diam_[0];
        diam_[1].nombre = (char *)"D12";
        diam_[1].area_m2 = 1.0e-4;
        serie_ = serie_diametros_t{};
        serie_.numDiams = 2;
        serie_.diam = diam_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        acero_[0] = acero_t{};
        acero_[0].nombre = (char *)"B 500 S";
        acero_[1] = acero_[0];
        acero_[1].nombre = (char *)"B 400 S";
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        laminado_ = acero_laminado_t{(char *)"S275 lam", (char *)"S275", 27500, 0};
        DatMater.aceros_laminados = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(DatMater.aceros_laminados, &laminado_);
        o.acero_perfiles_lam_pilares = material_t{};
        o.acero_perfiles_lam_pilares.tipo = MAT_ACERO_PERFIL_LAM;
        o.acero_barras_pilares = material_t{};
        o.acero_barras_pilares.tipo = MAT_ACERO;
        o.acero_estr_pilares = o.acero_barras_pilares;
        for (int i = 0; i < 3; i++) {
            o.planta[i].horm_pilares_y_pantallas = material_t{};
            o.planta[i].horm_pilares_y_pantallas.tipo = MAT_HORMIGON;
        }
        o.titulo_1 = cad_duplica("Edificio de prueba");
        // P1 and P2 equal on floor 1, P3 (0.40 x 0.30) on floor 2.
        columna({1});
        columna({1});
        columna({1, 1}, 0, 0.40);
        const uint16_t d8 = lstmedpl_codigo(0, 0), d12 = lstmedpl_codigo(0, 1);
        s_grupos = {
            {{0, 1}, {1}, {{0, 4, d12, {280, 20, 0}}}, {{1, 16, d8, {120, 0, 0}}}},
            {{2}, {2}, {{0, 4, d12, {300, 0, 0}}, {7, 4, d12, {100, 0, 0}}}, {}},
        };
        s_merma = 10.0;
        lstmedpl_servicios_t s = servicios();
        s.merma_pilares = merma;
        lstmedpl_registra_servicios(&s);
    }
    void TearDown() override
    {
        lstmedpl_registra_servicios(NULL);
        s_grupos.clear();
        cad_libera(o.titulo_1);
        o.titulo_1 = NULL;
        arr_SetPuntero(DatMater.aceros_laminados, 0, NULL);
        arr_Destruir(DatMater.aceros_laminados);
        DatMater = guardado_;
        ObraTipos::TearDown();
    }
    std::string listado()
    {
        listado_t *l = vlist_abre_listado("/MED.LST", 1);
        lstmedpl_listado(l, &o);
        vlist_cierra_listado(l);
        return listado_lee("/MED.LST");
    }
    datmater_t guardado_{};
    hormigon_t horm_{};
    diametro_t diam_[2]{};
    serie_diametros_t serie_{};
    acero_t acero_[2]{};
    acero_laminado_t laminado_{};
};

TEST(MedicionValores, TextosDeOchoCaracteres)
{
    struct caso {
        double valor;
        int decimales;
        const char *texto;
    } casos[] = {
        {12345.678, 2, "   12346"}, {0.0, 2, "    0.00"}, {3.6, 1, "     3.6"}, {9999.9, 2, " 9999.90"},
        {0.274, 2, "    0.27"},    {7.25, 1, "     7.3"},
    };
    for (const caso &c : casos) {
        char t[32];
        lstmedpl_texto_valor(c.valor, c.decimales, t);
        EXPECT_STREQ(t, c.texto) << c.valor;
    }
}

TEST_F(Medicion, PesosDeBarrasAMano)
{
    // e = count x length (cm); e x area x 7.85 x 10, to 0.01 kg
    EXPECT_DOUBLE_EQ(lstmedpl_peso_barras(4, 300, lstmedpl_codigo(0, 1)), 9.42);    // 1200 x 1e-4 x 78.5
    EXPECT_DOUBLE_EQ(lstmedpl_peso_barras(16, 120, lstmedpl_codigo(0, 0)), 7.54);   // 1920 x 5e-5 x 78.5 = 7.536
    EXPECT_DOUBLE_EQ(lstmedpl_peso_barras(4, 100, lstmedpl_codigo(0, 1)), 3.14);
}

TEST_F(Medicion, TablasPorPlantaYResumenDeBarras)
{
    const std::string l = listado();
    const std::vector<celda_t> c = celdas(l);
    // Floor 1: P1 and P2 grouped (x2), 0.30x0.30, formwork 1.2 x 3 = 3.6 m2,
    // volume 0.09 x 3 = 0.27 m3 each; verticals 9.42 kg, ties 7.54 kg each.
    en_orden(c, {{0, 0, 1, E(853)},
                 {1, 0, 0, "P1    P2"},
                 {1, 1, 0, "0.30x0.30"},
                 {1, 2, 0, "3.6"},
                 {1, 3, 0, "0.27"},
                 {1, 4, 0, "D12"},
                 {1, 5, 0, "4"},
                 {1, 6, 0, "300"},
                 {1, 7, 0, "1200"},
                 {1, 8, 0, "9.42"},
                 {1, 4, 1, "D8"},
                 {1, 5, 1, "16"},
                 {1, 6, 1, "120"},
                 {1, 9, 1, "7.54"},
                 {1, 0, 2, "(x2)"},
                 {1, 2, 2, "7.2"},
                 {1, 3, 2, "0.54"},
                 {1, 8, 2, "18.84"},
                 {1, 9, 2, "15.08"},
                 // the floor's total row
                 {2, 2, 0, "7.2"},
                 {2, 3, 0, "0.54"},
                 {2, 8, 0, "18.80"},   // 18.84 to 0.1 before summing
                 {2, 9, 0, "15.10"},
                 // floor 2: P3 alone, verticals and starters in column 8
                 {1, 0, 0, "P3"},
                 {1, 1, 0, "0.40x0.30"},
                 {1, 2, 0, "4.2"},
                 {1, 3, 0, "0.36"},
                 {1, 8, 0, "9.42"},
                 {1, 6, 1, "100"},
                 {1, 8, 1, "3.14"},
                 {2, 8, 0, "12.50"}});
    // No "(x1)" line for a group of one.
    EXPECT_EQ(l.find("(x1)"), std::string::npos);
    // The bar summary: weights with 10 % waste to 1 kg (18.84 x 1.1 = 20.72
    // -> 21, 15.08 x 1.1 = 16.59 -> 17; floor 2 9.42 -> 10, 3.14 -> 3), the
    // per-size lines over both floors and the grand total.
    EXPECT_NE(l.find(std::string(E(1294)) + " (+10%)"), std::string::npos);
    en_orden(c, {{1, 1, 0, E(1507)},
                 {1, 2, 0, "D12"},
                 {1, 3, 0, "24.00"},
                 {1, 4, 0, "21"},
                 {1, 1, 1, E(1505)},
                 {1, 2, 1, "D8"},
                 {1, 3, 1, "38.40"},
                 {1, 4, 1, "17"},
                 {2, 4, 0, "38"},
                 {2, 5, 0, "7.20"},
                 {2, 6, 0, "0.54"},
                 {3, 2, 0, "D12"},
                 {3, 4, 0, "10"},
                 {3, 1, 1, E(1598)},
                 {3, 4, 1, "3"},
                 {4, 4, 0, "13"},
                 {5, 0, 0, E(1296)},
                 {5, 2, 0, "D12"},
                 {5, 3, 0, "36.00"},
                 {5, 4, 0, "31"},
                 {8, 0, 0, E(1243)},
                 {8, 4, 0, "51"},
                 {8, 5, 0, "11.40"},
                 {8, 6, 0, "0.90"}});
}

TEST_F(Medicion, SinMermaElTituloNoLlevaPorcentajeYUnaPlantaNoDaResumenPorTalla)
{
    s_merma = 0.0;
    s_grupos.pop_back();   // bars on floor 1 only
    const std::string l = listado();
    EXPECT_EQ(l.find("(+"), std::string::npos);
    EXPECT_NE(l.find(E(1294)), std::string::npos);
    const std::vector<celda_t> c = celdas(l);
    for (const celda_t &x : c) {
        EXPECT_NE(std::get<3>(x), E(1296));
        EXPECT_NE(std::get<3>(x), E(1243));
    }
}

TEST_F(Medicion, ResumenPorPlantasParaLaMedicionDeVigas)
{
    lstmedpl_planta_t *r = lstmedpl_resumen_plantas(&o, 0);
    EXPECT_DOUBLE_EQ(r[0].peso_barras, 21.0 + 17.0);
    EXPECT_NEAR(r[0].encofrado, 7.2, 1e-9);
    EXPECT_NEAR(r[0].volumen, 0.54, 1e-9);
    EXPECT_DOUBLE_EQ(r[1].peso_barras, 10.0 + 3.0);
    EXPECT_NEAR(r[1].encofrado, 4.2, 1e-9);
    EXPECT_NEAR(r[1].volumen, 0.36, 1e-9);
    EXPECT_DOUBLE_EQ(r[2].peso_barras, 0.0);
    EXPECT_DOUBLE_EQ(r[0].peso_perfiles, 0.0);
    mem_free(r);
}

TEST_F(Medicion, CincoPilaresIgualesEnDosLineasDeReferencias)
{
    columna({1});
    columna({1});
    columna({1});
    s_grupos[0].pilares = {0, 1, 3, 4, 5};
    const std::vector<celda_t> c = celdas(listado());
    en_orden(c, {{1, 0, 0, "P1    P2    P4"}, {1, 0, 1, "P5    P6"}, {1, 0, 2, "(x5)"}, {1, 2, 2, "18.0"}});
}

TEST_F(Medicion, SinLaAgrupacionDeLosPlanosElCapituloNoEstaDisponible)
{
    lstmedpl_registra_servicios(NULL);
    const std::string l = listado();
    EXPECT_NE(l.find("Opci\xA2n no disponible en esta versi\xA2n"), std::string::npos);
    EXPECT_TRUE(celdas(l).empty());
    lstmedpl_planta_t *r = lstmedpl_resumen_plantas(&o, 0);
    EXPECT_DOUBLE_EQ(r[0].peso_barras + r[0].encofrado + r[1].volumen, 0.0);
    mem_free(r);
}

// Steel members of the test, told apart by their mark: a cold-formed one
// of 10 cm2 (mark 1) and a rolled one of 20 cm2 (mark 2).
bool conformado(const miembro_metalico_t *m) { return prueba_miembro_marca(m) == 1; }
int tipo_material(const miembro_metalico_t *m) { return conformado(m) ? DATMATER_CONFORMADO : DATMATER_LAMINADO; }
double area(const miembro_metalico_t *m, array_t *) { return conformado(m) ? 1.0e-3 : 2.0e-3; }
char *texto(const miembro_metalico_t *m, array_t *, uint16_t) { return cad_duplica(conformado(m) ? "C100" : "IPE100"); }

TEST_F(Medicion, UnPilarMetalicoDeDosClasesDePerfilTieneCadaReferenciaEnSuLinea)
{
    // P4: a cold-formed member on floor 1 and a rolled one on floor 2, no bars.
    const uint16_t p = columna({1, 1});
    for (uint16_t k = 0; k < 2; k++) {
        descpiez_libera(o.pilar[p].planta[k].pieza, NULL);
        o.pilar[p].planta[k].pieza = descpiez_crea_metalica(prueba_miembro_crea(k == 0 ? 1 : 2), FALSO);
    }
    s_grupos = {{{p}, {1, 2}, {}, {}}};
    dimpilmt_servicios_t d{};
    d.tipo_material = tipo_material;
    dimpilmt_registra_servicios(&d);
    lstmedpl_servicios_t s = servicios();
    s.area_miembro = area;
    s.texto_miembro = texto;
    lstmedpl_registra_servicios(&s);
    // TRABEX's steel members are not built: the member copy says so once
    ventanas_arranca();
    cajas_vistas() = 0;
    cajas_teclas() = {PLAT_VK_RETURN};
    const std::string l = listado();
    EXPECT_LE(cajas_vistas(), 2);
    const std::vector<celda_t> c = celdas(l);
    // 3 m x 10 cm2 x 7.85 = 23.55 -> 24 kg; 3 m x 20 cm2 x 7.85 = 47.1 -> 47 kg
    en_orden(c, {{1, 0, 0, E(468)},
                 {1, 0, 1, "P4"},
                 {1, 1, 1, "C100"},
                 {1, 2, 1, "3.00"},
                 {1, 3, 1, "24.00"},
                 {2, 1, 0, E(1506)},
                 {2, 3, 0, "24.00"},
                 {3, 0, 0, E(469)},
                 {3, 0, 1, "P4"},
                 {3, 1, 1, "IPE100"},
                 {3, 3, 1, "47.00"},
                 {4, 3, 0, "47.00"},
                 {5, 3, 0, "71.00"},
                 // the profile summary
                 {1, 0, 0, E(468)},
                 {1, 1, 0, "C100"},
                 {1, 3, 0, "24"},
                 {3, 0, 0, E(469)},
                 {3, 1, 0, "IPE100"},
                 {5, 0, 0, E(1243)},
                 {5, 3, 0, "71"}});
    // each line of the kinds' rows holds one entry: nothing written twice
    std::set<std::tuple<int, int, int>> vistas;
    const size_t desde = l.find(E(1526)), hasta = l.find(E(1526), desde + 1);
    ASSERT_NE(hasta, std::string::npos);
    for (const celda_t &x : celdas(l.substr(desde, hasta - desde)))
        EXPECT_TRUE(vistas.insert({std::get<0>(x), std::get<1>(x), std::get<2>(x)}).second || std::get<0>(x) == 0)
            << std::get<0>(x) << "," << std::get<1>(x) << "," << std::get<2>(x) << " " << std::get<3>(x);
    // no concrete tables, no bar summary and no page break before the steel
    EXPECT_EQ(l.find(E(853)), l.find(E(853), l.find(E(1526))));
    EXPECT_EQ(l.find(E(1507)), std::string::npos);
    lstmedpl_planta_t *r = lstmedpl_resumen_plantas(&o, 0);
    EXPECT_DOUBLE_EQ(r[1].peso_perfiles, 71.0);
    EXPECT_DOUBLE_EQ(r[1].peso_barras, 0.0);
    mem_free(r);
    ventanas_para();
    dimpilmt_registra_servicios(NULL);
}

}   // namespace

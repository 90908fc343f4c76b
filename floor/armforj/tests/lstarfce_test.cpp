// Tests of the negative reinforcement listing of joist floors: the order and
// merging of the bar summary, the weights worked by hand, the tables of a
// group (detailed and summary only, several floors, many diameters), the
// listing of a range of groups from their files with the job's totals, and
// the weight of a group.
#include "lstarfce.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "alialvpl.h"
#include "aliforj.h"
#include "armserv.h"
#include "bararmfo.h"
#include "datmater.h"
#include "escrarm.h"
#include "fila.h"
#include "igunegvt.h"
#include "obramat.h"
#include "planta.h"
#include "plantarm.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"
#include "sepnegfo.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velklist.h"
#include "velknomb.h"
#include "velkspy.h"

namespace {

/* ---------------------------------------------------------------- summaries */

longdiamcant_t e(int16_t l, uint16_t d, uint32_t n, int32_t c) { return {l, d, n, c}; }

std::string en_orden(const lstarfce_resumen_t *r)
{
    std::string s;
    for (uint32_t i = 0; i < lstarfce_resumen_num(r); i++) {
        const longdiamcant_t *x = lstarfce_resumen_entrada(i, r);
        s += std::to_string(x->longitud_cm) + "/" + std::to_string(x->ind_diam) + "/" + std::to_string(x->cantidad) +
             "/" + std::to_string(x->codigo_patillas) + " ";
    }
    return s;
}

TEST(ResumenBarras, OrdenYAcumulacion)
{
    struct Caso {
        const char *que;
        std::vector<longdiamcant_t> entradas;
        const char *orden;
    } casos[] = {
        {"la misma longitud, diametro y patillas suma", {e(200, 1, 3, 0), e(200, 1, 4, 0)}, "200/1/7/0 "},
        {"por longitud", {e(300, 1, 1, 0), e(150, 1, 1, 0), e(200, 1, 1, 0)}, "150/1/1/0 200/1/1/0 300/1/1/0 "},
        {"dos patillas tras una, de la misma longitud",
         {e(250, 1, 1, 10015), e(250, 1, 1, 15), e(250, 1, 1, 0)},
         "250/1/1/0 250/1/1/15 250/1/1/10015 "},
        {"diametro o codigo mayor va detras", {e(200, 3, 1, 20), e(200, 1, 1, 20), e(200, 1, 1, 10)},
         "200/1/1/10 200/1/1/20 200/3/1/20 "},
        // Inserted before the first entry of greater diameter or greater
        // code: (2, 5) goes before (3, 3), since 5 > 3 is not asked of it.
        {"ni diametro ni codigo menores", {e(200, 3, 1, 3), e(200, 2, 1, 5)}, "200/2/1/5 200/3/1/3 "},
        {"la suma encuentra la entrada aunque otra mayor la preceda",
         {e(200, 2, 1, 5), e(200, 1, 1, 7), e(200, 2, 4, 5)},
         "200/1/1/7 200/2/5/5 "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        lstarfce_resumen_t *r = lstarfce_resumen_crea();
        for (const longdiamcant_t &x : c.entradas) lstarfce_resumen_anyade(&x, r);
        EXPECT_EQ(en_orden(r), c.orden);
        lstarfce_resumen_libera(r);
    }
}

/* ---------------------------------------------------------------- weights */

TEST(PesoBarras, CalculadoAMano)
{
    diametro_t d[2] = {};
    d[0].area_m2 = 0.0001;
    d[1].area_m2 = 0.0002;
    serie_diametros_t serie = {2, d};
    // 1.25 x 8 t/m3 x 1000 x 10 m x 1 cm2 = 10 kg
    EXPECT_DOUBLE_EQ(lstarfce_peso(10.0, 0, 8.0, 0.25, &serie), 10.0);
    // 7.85 x 1000 x 1.234 x 1 cm2 = 0.96869 kg -> 0.97
    EXPECT_DOUBLE_EQ(lstarfce_peso(1.234, 0, 7.85, 0.0, &serie), 0.97);
    // 1.10 x 7.85 x 1000 x 3.5 x 2 cm2 = 6.0445 -> 6.04
    EXPECT_DOUBLE_EQ(lstarfce_peso(3.5, 1, 7.85, 0.10, &serie), 6.04);
}

/* ---------------------------------------------------------------- tables */

// The cells of the tables of a listing file: per table, (row, column) -> text.
typedef std::map<std::pair<int, int>, std::string> tabla_t;

std::vector<tabla_t> tablas(const std::string &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::vector<std::string> lineas;
    for (std::string s; std::getline(f, s);) {
        if (!s.empty() && s.back() == '\r') s.pop_back();
        lineas.push_back(s);
    }
    std::vector<tabla_t> r;
    const std::string inicio = std::string(1, (char)27) + "CT";
    for (size_t i = 0; i < lineas.size(); i++) {
        if (lineas[i] == inicio) r.push_back({});
        if (!r.empty() && lineas[i] == "T" && i + 5 < lineas.size() && lineas[i + 1].size() == 1)
            r.back()[{std::stoi(lineas[i + 2]), std::stoi(lineas[i + 3])}] = lineas[i + 5];
    }
    return r;
}

std::string contenido(const std::string &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::string fila_texto(const tabla_t &t, int fila, int columnas)
{
    std::string s;
    for (int c = 0; c < columnas; c++) {
        auto it = t.find({fila, c});
        s += (it != t.end() ? it->second : std::string()) + "|";
    }
    return s;
}

class Listado : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        d_[0].nombre = (char *)"D8";
        d_[0].area_m2 = 0.00005;
        d_[1].nombre = (char *)"D10";
        d_[1].area_m2 = 0.0001;
        d_[2].nombre = (char *)"D12";
        d_[2].area_m2 = 0.0002;
        serie_ = {3, d_};
        std::filesystem::create_directories(prueba_sistema("\\usr\\VELK\\BRALDEN"));
        ruta_ = prueba_sistema("\\usr\\VELK\\BRALDEN\\prueba.tmp");
    }
    // A table written alone into a listing file of its own; its cells.
    tabla_t tabla(const lstarfce_resumen_t *r, BOOL solo, BOOL todos, uint16_t plantas, totales_indice_acero_t *tot,
                  const serie_diametros_t *serie = NULL)
    {
        listado_t *l = vlist_abre_listado("\\usr\\VELK\\BRALDEN\\prueba.tmp", VELKLIST_NO_COMPRIMIDO);
        lstarfce_tabla(l, r, solo, todos, serie != NULL ? serie : &serie_, NULL, plantas, 8.0, 0.25, tot);
        vlist_cierra_listado(l);
        std::vector<tabla_t> t = tablas(ruta_);
        EXPECT_EQ(t.size(), 1u);
        return t.empty() ? tabla_t{} : t[0];
    }
    diametro_t d_[3] = {};
    serie_diametros_t serie_{};
    std::string ruta_;
};

TEST_F(Listado, TablaDetalladaConSubtotalesYPatillas)
{
    lstarfce_resumen_t *r = lstarfce_resumen_crea();
    for (longdiamcant_t x : {e(200, 1, 4, 0), e(200, 2, 2, 0), e(250, 1, 3, 15), e(250, 1, 1, 10015), e(300, 2, 5, 0)})
        lstarfce_resumen_anyade(&x, r);
    tabla_t t = tabla(r, FALSO, FALSO, 1, NULL);
    // Columns: the first, D10, D12 (D8 is not used), the last.
    EXPECT_EQ(fila_texto(t, 0, 4), "Longitud (m)|D10|D12||");
    EXPECT_EQ(fila_texto(t, 1, 4), "|   4|   2|2.00|");
    EXPECT_EQ(fila_texto(t, 2, 4), "|   3|  --|2.35 + patilla 0.15 = 2.50|");
    EXPECT_EQ(fila_texto(t, 3, 4), "|   1|  --|2.20 + patilla 0.15 = 2.50|");
    EXPECT_EQ(fila_texto(t, 4, 4), "|>> 4|>>|Subtotal 2.50 m|");
    EXPECT_EQ(fila_texto(t, 5, 4), "|  --|   5|3.00|");
    // 4 x 2.00 + 4 x 2.50 = 18 m of D10; 2 x 2.00 + 5 x 3.00 = 19 m of D12.
    EXPECT_EQ(fila_texto(t, 6, 4), "| 18.00| 19.00|Total: 37.00 m|");
    // 1.25 x 8 x 1000 x 18 x 1 cm2 = 18 kg; x 19 x 2 cm2 = 38 kg.
    EXPECT_EQ(fila_texto(t, 7, 4), "| 18.00| 38.00|Peso (mermas 25%): 56.00 kg|");
    EXPECT_EQ(t.count({8, 1}), 0u);
    lstarfce_resumen_libera(r);
}

TEST_F(Listado, SoloResumenVariasPlantasYTotales)
{
    lstarfce_resumen_t *r = lstarfce_resumen_crea();
    longdiamcant_t x = e(200, 0, 10, 0);
    lstarfce_resumen_anyade(&x, r);
    totales_indice_acero_t tot;
    lstarfce_totales_inicia(&tot, &serie_);
    tabla_t t = tabla(r, CIERTO, CIERTO, 3, &tot);
    EXPECT_EQ(fila_texto(t, 0, 5), "Resumen|D8|D10|D12||");
    EXPECT_EQ(fila_texto(t, 1, 5), "| 20.00|  0.00|  0.00|Total: 20.00 m|");
    EXPECT_EQ(fila_texto(t, 2, 5), "| 60.00|  0.00|  0.00|x 3 =   60.00|");
    EXPECT_EQ(fila_texto(t, 3, 5), "| 10.00|  0.00|  0.00|Peso (mermas 25%): 10.00 kg|");
    EXPECT_EQ(fila_texto(t, 4, 5), "| 30.00|  0.00|  0.00|x 3 =   30.00|");
    EXPECT_EQ(t.count({5, 1}), 0u);
    // Three times the group's lengths and weights go to the totals.
    EXPECT_DOUBLE_EQ(tot.longitud_m[0], 60.0);
    EXPECT_DOUBLE_EQ(tot.peso_kg[0], 30.0);
    lstarfce_totales_libera(&tot);
    lstarfce_resumen_libera(r);
}

TEST_F(Listado, MasDeSieteDiametrosCambianElFormato)
{
    diametro_t d[8] = {};
    char nombres[8][4];
    for (int i = 0; i < 8; i++) {
        snprintf(nombres[i], sizeof nombres[i], "d%d", i);
        d[i].nombre = nombres[i];
        d[i].area_m2 = 0.0001;
    }
    serie_diametros_t serie = {8, d};
    lstarfce_resumen_t *r = lstarfce_resumen_crea();
    longdiamcant_t x = e(200, 0, 1, 0);
    lstarfce_resumen_anyade(&x, r);
    tabla_t t = tabla(r, CIERTO, CIERTO, 1, NULL, &serie);
    EXPECT_EQ(fila_texto(t, 1, 2), "| 2.00|");
    t = tabla(r, CIERTO, FALSO, 1, NULL, &serie);
    EXPECT_EQ(fila_texto(t, 1, 2), "|  2.00|");
    lstarfce_resumen_libera(r);
}

/* ---------------------------------------------------------------- listings of groups */

// An alignment of one span from 0 to 6 m with the given bars (from, to, count,
// diameter, left hook, right hook).
struct B {
    double xo, xe;
    uint16_t num, diam, pi, pd;
};

alivta_t *alineacion(const std::vector<B> &barras)
{
    alivta_t *avt = alivta_crea(CIERTO);
    arr_AnyadirPuntero(avt->tramos, (void *)(uintptr_t)1);
    avt->apoyos = (apnudo_t *)mem_calloc(2, sizeof(apnudo_t));
    avt->panyos = (int16_t *)mem_calloc(1, sizeof(int16_t));
    avt->panyos[0] = 1;
    avt->origen = {0.0, 0.0};
    avt->extremo = {6.0, 0.0};
    ali_forj_t *ali = avt->ali_forjado;
    aliforj_asigna(VIGUETA_PANYO, &avt->origen, &avt->extremo, &avt->origen, &avt->extremo, 0.5, 0.5, ali);
    aliforj_crea_elementos(1, ali);
    ali->indices_panyos[0] = 1;
    for (const B &b : barras)
        aliforj_inserta_barra_ordenada(bararmfo_crea(b.num, b.diam, b.pi ? 0 : 50, b.pd ? 0 : 50, b.pi, b.pd, 0, 0, 0,
                                                     1, b.xo, b.xe, 1, 0, FALSO, FALSO, FALSO),
                                       ali);
    return avt;
}

struct Registro {
    std::vector<uint16_t> titulos;
    std::string titulo, salida, listado;   // listado: a copy of the work file handed over
    std::string generado;                  // the work file itself (system path)
    BOOL imprimir = FALSO;
};
Registro g;

class ListadoGrupos : public Listado {
protected:
    void SetUp() override
    {
        Listado::SetUp();
        g = Registro{};
        vdef_anota_obra_abierta();
        armserv_t t = {};
        t.titulo_grupo = [](listado_t *l, uint16_t grupo, const obra_t *) {
            g.titulos.push_back(grupo);
            vlist_printf(l, "GRUPO %u", (unsigned)grupo);
        };
        t.salida_listado = [](const char *titulo, const char *generado, const char *salida, BOOL imprimir) {
            g.titulo = titulo;
            g.salida = salida;
            g.imprimir = imprimir;
            char b[VELK_MAX_PATH];
            vdir_ruta_sistema(generado, b, sizeof b);
            g.generado = b;
            g.listado = std::string(b) + ".copia";
            std::filesystem::copy_file(b, g.listado, std::filesystem::copy_options::overwrite_existing);
        };
        t.densidad_acero = [] { return 8.0; };
        t.merma_negativos = [] { return 25.0; };
        armserv_registra(&t);
    }
    void TearDown() override
    {
        armserv_libera();
        escrarm_libera_tabla();
        snf_libera();
        Listado::TearDown();
    }
    // Group ngr saved with these alignments.
    void guarda(uint16_t ngr, const std::vector<std::vector<B>> &alis)
    {
        array_t *fila = arr_CrearPunteros();
        for (const auto &a : alis) arr_AnyadirPuntero(fila, alineacion(a));
        escrarm_graba_aru(fila, ngr, snf_escr_sepneg);
        arr_DestruirPunteros(fila, alivta_libera_v);
    }
};

TEST_F(ListadoGrupos, DosGruposConTotalesDeLaObra)
{
    // Group 1 (one floor): two bars of 2 m of D10 in different alignments
    // make one row; group 2 (three floors): 4 bars of 3 m of D12.
    guarda(1, {{{1.0, 3.0, 2, 1, 0, 0}}, {{2.0, 4.0, 3, 1, 0, 0}}});
    guarda(2, {{{0.0, 3.0, 4, 2, 0, 0}}});
    // The open group's table and marks are not touched by the listing.
    escrarm_asigna_num_tabla(1);
    escrarm_crea_tabla();
    escrarm_asigna_tabla(7, 3, 1);
    ASSERT_TRUE(lstarfce_lista_forjados(FALSO, NULL, 1, 2, FALSO, &serie_, &vdefObra, CIERTO));
    EXPECT_EQ(g.titulos, (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(g.titulo, "Listado de armado de negativos de forjados unidireccionales");
    EXPECT_EQ(g.salida, "\\USR\\VELK\\BRALDEN\\CASA.laf");
    EXPECT_TRUE(g.imprimir);
    int16_t a = 0;
    uint8_t s = 0;
    escrarm_dato_tabla(1, &a, &s);
    EXPECT_EQ(a, 7);
    // built in a work file of the job's own, deleted once handed over
    EXPECT_FALSE(std::filesystem::exists(g.generado)) << g.generado;
    EXPECT_EQ(std::filesystem::path(g.generado).extension(), ".TMP");
    EXPECT_EQ(std::filesystem::path(g.generado).filename().string().substr(0, 2), LSTARFCE_PREFIJO);
    std::vector<tabla_t> t = tablas(g.listado);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(fila_texto(t[0], 1, 3), "|   5|2.00|");
    EXPECT_EQ(fila_texto(t[1], 1, 3), "|   4|3.00|");
    EXPECT_EQ(fila_texto(t[1], 3, 3), "| 36.00|x 3 =   36.00|");
    // Job totals: D10 10 m, D12 36 m (the three floors counted).
    EXPECT_EQ(fila_texto(t[2], 0, 4), "Total de la obra|D10|D12||");
    EXPECT_EQ(fila_texto(t[2], 1, 4), "| 10.00| 36.00|Total: 46.00 m|");
    EXPECT_EQ(fila_texto(t[2], 2, 4), "| 10.00| 72.00|Peso (mermas 25%): 82.00 kg|");
}

TEST_F(ListadoGrupos, UnGrupoSinTotalesYGrupoSinArmado)
{
    guarda(1, {{{1.0, 3.0, 2, 1, 0, 0}}});
    ASSERT_TRUE(lstarfce_lista_forjados(CIERTO, NULL, 1, 1, FALSO, &serie_, &vdefObra, FALSO));
    EXPECT_EQ(tablas(g.listado).size(), 1u);
    ASSERT_TRUE(lstarfce_lista_forjados(FALSO, NULL, 2, 2, FALSO, &serie_, &vdefObra, FALSO));
    EXPECT_EQ(tablas(g.listado).size(), 0u);
    EXPECT_NE(contenido(g.listado).find("El grupo no tiene armado de negativos."), std::string::npos);
}

TEST_F(ListadoGrupos, ElGrupoAbiertoSeListaComoEstaEnElModo)
{
    guarda(1, {{{1.0, 3.0, 2, 1, 0, 0}}});
    plantarm_t pla = {arr_CrearPunteros(), NULL, 1};
    arr_AnyadirPuntero(pla.alivtas, alineacion({{1.0, 3.0, 9, 1, 0, 0}}));
    ASSERT_TRUE(lstarfce_lista_forjados(FALSO, &pla, 1, 1, FALSO, &serie_, &vdefObra, FALSO));
    EXPECT_EQ(fila_texto(tablas(g.listado)[0], 1, 3), "|   9|2.00|");
    arr_DestruirPunteros(pla.alivtas, alivta_libera_v);
}

TEST_F(ListadoGrupos, SinSalidaDeListadosNoSeDaPorHecho)
{
    guarda(1, {{{1.0, 3.0, 2, 1, 0, 0}}});
    armserv_libera();
    EXPECT_FALSE(lstarfce_lista_forjados(FALSO, NULL, 1, 1, FALSO, &serie_, &vdefObra, FALSO));
}

TEST_F(ListadoGrupos, PesoDeUnGrupo)
{
    EXPECT_EQ(lstarfce_peso_grupo(1), 0.0);   // no reinforcement file
    // A bar with a hook of 12 cm: 2.00 + 0.12 = 2.12, rounded up to 2.15 m.
    guarda(1, {{{1.0, 3.0, 2, 1, 0, 0}, {0.0, 2.0, 1, 1, 12, 0}}});
    const serie_diametros_t *serie = obra_diametros_barras_forjados(&vdefObra);
    const double a = obra_area_m2_diametro(serie, 1);
    const double esperado = std::floor(1.25 * 8.0 * 1000.0 * 4.0 * a * 100.0 + 0.5) / 100.0 +
                            std::floor(1.25 * 8.0 * 1000.0 * 2.15 * a * 100.0 + 0.5) / 100.0;
    EXPECT_DOUBLE_EQ(lstarfce_peso_grupo(1), esperado);
}

// The hollow-core listing walks the groups as the floor program's current
// floor: a group without hollow-core alignments gets its line, one with an
// alignment its table, and the floor current before is current again;
// with none in any group nothing is listed.
planta_uni_t *s_plantas[3];
uint16_t s_activo = 0;

TEST_F(ListadoGrupos, AlveoplacasPorGruposYPlantaActualRestituida)
{
    armserv_t t = *armserv_tabla();
    t.activa_grupo = [](uint16_t grupo) {
        s_activo = grupo;
        return grupo < 3 ? s_plantas[grupo] : (planta_uni_t *)NULL;
    };
    t.grupo_activo = [] { return s_activo; };
    armserv_registra(&t);
    for (uint16_t i = 0; i < 3; i++) s_plantas[i] = pl_crea_vacia(i, NULL, &vdefObra);
    s_activo = 1;
    EXPECT_FALSE(lstarfce_lista_alveoplacas(FALSO, FALSO, 1, 2, FALSO, &vdefObra));
    EXPECT_TRUE(g.salida.empty());
    EXPECT_EQ(s_activo, 1);

    arr_AnyadirPuntero(pl_alineaciones_alveoplacas(s_plantas[2]), alialvpl_crea());
    ASSERT_TRUE(lstarfce_lista_alveoplacas(FALSO, FALSO, 1, 2, FALSO, &vdefObra));
    EXPECT_EQ(s_activo, 1);
    EXPECT_EQ(g.salida.substr(g.salida.size() - 4), ".laa");
    EXPECT_EQ(g.titulo, msg_texto(LSTARFCE_CATALOGO, 102));
    EXPECT_EQ(g.titulos, (std::vector<uint16_t>{1, 2}));
    EXPECT_FALSE(std::filesystem::exists(g.generado));   // the listing's work file is deleted once handed over
    for (planta_uni_t *pl : s_plantas) pl_borra(pl);
}

}   // namespace


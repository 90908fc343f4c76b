// Tests of the column listing: the chapters a job gets and their default
// marks, the numbering of the marked chapters and sub-chapters in the
// listing file, the checks before writing (nothing to list, the forces file
// missing, interactive and in batch) and the files a batch run leaves.
#include "prueba_miembro.h"
#include "lstpil.h"

#include <cctype>
#include <cmath>
#include <climits>
#include <cstring>
#include <map>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "acciones.h"
#include "asigcce.h"
#include "obcarpil.h"
#include "convers.h"
#include "datmater.h"
#include "diseno_prueba.h"
#include "acerolam.h"
#include "geoobra.h"
#include "cajas_obra.h"
#include "lisplacp.h"
#include "listobra.h"
#include "lstarm.h"
#include "lstpesim.h"
#include "murobra.h"
#include "obtramo.h"
#include "pantalla_prueba.h"
#include "tipos_prueba.h"
#include "velkdir.h"
#include "velkio.h"
#include "listado_prueba.h"

namespace {

using V = std::vector<std::string>;

static const char *E(uint16_t n) { return msg_texto("/usr/VELK/Q8W/ENTPIL2", n); }


// The texts appear in the listing in this order.
void en_orden(const std::string &listado, const V &textos)
{
    size_t p = 0;
    for (const std::string &t : textos) {
        size_t q = listado.find(t, p);
        ASSERT_NE(q, std::string::npos) << "falta o fuera de orden: " << t;
        p = q + t.size();
    }
}
std::string titulo(const char *numero, uint16_t texto) { return std::string(numero) + " " + E(texto); }
// The listing of the job data chapter alone with its sub-chapter `quitado`
// unmarked (0 the materials, 1 the job data), read back.
std::string datos_de_obra(obra_t *o, int quitado)
{
    formato_t frt{};
    lstpil_capitulo_t *f = NULL;
    lstarm_define_capitulos(&frt, &f, o, FALSO);
    for (uint16_t i = 1; i < frt.numCapitulos; i++) frt.capitulo[i].marcado = 0;
    frt.capitulo[0].subCapitulo[quitado].marcado = 0;
    lstpil_escribe_listado("/PIL.LST", &frt, f, o);
    frt_Libera(&frt);
    mem_free(f);
    return listado_lee("/PIL.LST");
}

class Listados : public ObraTipos {
protected:
    void SetUp() override
    {
        ObraTipos::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();   // the unit names of the materials table
        guardado_ = DatMater;
        memset(&DatMater, 0, sizeof DatMater);
        horm_[0] = {(char *)"HA-25", NULL, 255, 1.5, 300000};
        horm_[1] = {(char *)"HA-30", NULL, 306, 1.35, 300000};
        DatMater.numHorms = 2;
        DatMater.hormigon = horm_;
        acero_[0] = acero_t{};
        acero_[0].nombre = (char *)"B 500 S";
        acero_[0].fyk = 5100;
        acero_[0].gamma_s = 1.15;
        acero_[1] = acero_[0];
        acero_[1].nombre = (char *)"B 400 S";
        acero_[1].gamma_s = 1.1;
        DatMater.numAceros = 2;
        DatMater.acero = acero_;
        // the profile steels of steel columns: one cold-formed, one rolled
        conformado_ = acero_perfil_conf_t{};
        conformado_.nombre = (char *)"S235 conf";
        conformado_.fy = 2400;
        conformado_.E = 2100000;
        DatMater.numAcerosPerfilConf = 1;
        DatMater.aceroPerfilConf = &conformado_;
        laminado_ = acero_laminado_t{(char *)"S275 lam", (char *)"S275", 27500, 0};
        DatMater.aceros_laminados = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(DatMater.aceros_laminados, &laminado_);
        o.acero_perfiles_conf_pilares = material_t{};
        o.acero_perfiles_conf_pilares.tipo = MAT_ACERO_PERFIL_CONF;
        o.acero_perfiles_lam_pilares = material_t{};
        o.acero_perfiles_lam_pilares.tipo = MAT_ACERO_PERFIL_LAM;
        o.acero_barras_pilares = material_t{};
        o.acero_barras_pilares.tipo = MAT_ACERO;
        o.acero_estr_pilares = o.acero_barras_pilares;
        o.acero_estr_pilares.indice = 1;
        for (int i = 0; i < 3; i++) {
            o.planta[i].horm_pilares_y_pantallas = material_t{};
            o.planta[i].horm_pilares_y_pantallas.tipo = MAT_HORMIGON;
        }
        // The job's bar series and column table, for the reinforcement table.
        o.datosRes.numSeries = 1;
        o.datosRes.serie = (serie_diametros_t *)mem_calloc(1, sizeof(serie_diametros_t));
        serie_diametros_t *sd = o.datosRes.serie;
        const char *nombres[3] = {"R8", "R10", "R12"};
        sd->numDiams = 3;
        sd->diam = (diametro_t *)mem_calloc(3, sizeof(diametro_t));
        for (int i = 0; i < 3; i++) {
            sd->diam[i].nombre = cad_duplica(nombres[i]);
            sd->diam[i].utilizable_en_pilares = CIERTO;
        }
        for (tabla_armado_t **t : {&o.datosRes.tablaPil, &o.datosRes.tablaPantV, &o.datosRes.tablaPantH}) {
            *t = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
            (*t)->clase = t == &o.datosRes.tablaPil ? TABLA_PILARES : TABLA_PANTALLA;
        }
        o.calculada = CIERTO;
        o.titulo_1 = cad_duplica("Edificio de prueba");
    }
    void TearDown() override
    {
        if (o.muros != NULL) {
            for (uint32_t i = 0; i < arr_GetNumElementos(o.muros); i++) {
                mem_free(arr_GetPuntero(o.muros, i));
                arr_SetPuntero(o.muros, i, NULL);
            }
            arr_Destruir(o.muros);
            o.muros = NULL;
        }
        cad_libera(o.titulo_1);
        for (tabla_armado_t *t : {o.datosRes.tablaPil, o.datosRes.tablaPantV, o.datosRes.tablaPantH}) mem_free(t);
        for (int i = 0; i < 3; i++) cad_libera(o.datosRes.serie->diam[i].nombre);
        mem_free(o.datosRes.serie->diam);
        mem_free(o.datosRes.serie);
        o.datosRes = datosRes_t{};
        conv_libera_textos();
        arr_SetPuntero(DatMater.aceros_laminados, 0, NULL);
        arr_Destruir(DatMater.aceros_laminados);
        DatMater = guardado_;
        Internacional.sistema_unidades = sistema_;
        ObraTipos::TearDown();
    }
    int16_t sistema_ = 1;
    datmater_t guardado_{};
    hormigon_t horm_[2]{};
    acero_t acero_[2]{};
    acero_perfil_conf_t conformado_{};
    result_pilar_t *sin_resultado_[4] = {};
    acero_laminado_t laminado_{};
    struct capitulos_t {
        V titulos;
        std::vector<int> marcas;
    };
    capitulos_t capitulos(BOOL batch)
    {
        formato_t frt{};
        lstpil_capitulo_t *f = NULL;
        lstarm_define_capitulos(&frt, &f, &o, batch);
        capitulos_t c;
        for (uint16_t i = 0; i < frt.numCapitulos; i++) {
            c.titulos.push_back(frt.capitulo[i].titulo);
            c.marcas.push_back(frt.capitulo[i].marcado);
            EXPECT_NE(f[i], nullptr);
        }
        frt_Libera(&frt);
        mem_free(f);
        return c;
    }
    void muro(int32_t tipo)
    {
        if (o.muros == NULL) o.muros = arr_Crear(0, elem_PUNTERO, 0);
        muro_t *m = (muro_t *)mem_calloc(1, sizeof(muro_t));
        m->tipo = tipo;
        arr_AnyadirPuntero(o.muros, m);
    }
    // The cells of a compressed listing's table, (row, column) -> text of line 0.
    static std::map<std::pair<int, int>, std::string> celdas(const std::string &listado)
    {
        std::map<std::pair<int, int>, std::string> c;
        const std::vector<std::string> ls = listado_lineas(listado);
        for (size_t i = 0; i + 5 < ls.size(); i++) {
            if (ls[i] != "T" && ls[i] != "N") continue;
            const std::string &fila = ls[i + 2], &col = ls[i + 3], &linea = ls[i + 4];
            if (fila.empty() || col.empty() || linea != "0" || !isdigit((unsigned char)fila[0]) ||
                !isdigit((unsigned char)col[0]))
                continue;
            c[{std::stoi(fila), std::stoi(col)}] = ls[i + 5];
        }
        return c;
    }
};

TEST_F(Listados, LosCapitulosDependenDeLoQueTieneLaObra)
{
    // Only walls: job data, and the concrete walls when one is of concrete.
    muro(MURO_FABRICA);
    capitulos_t c = capitulos(FALSO);
    EXPECT_EQ(c.titulos, V({E(577)}));
    muro(MURO_HA_SOTANO);
    c = capitulos(FALSO);
    EXPECT_EQ(c.titulos, V({E(577), E(170)}));
    EXPECT_EQ(c.marcas, std::vector<int>({1, 0}));

    // Columns: every chapter; the worst cases marked only in batch.
    columna({1, 1});
    c = capitulos(FALSO);
    EXPECT_EQ(c.titulos, V({E(577), E(1081), E(1122), E(1123), E(1124), E(170), E(1503)}));
    EXPECT_EQ(c.marcas, std::vector<int>({1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(capitulos(CIERTO).marcas, std::vector<int>({1, 1, 0, 0, 1, 0, 0}));
}

TEST_F(Listados, SoloSeNumeranLosCapitulosMarcados)
{
    columna({1});
    formato_t frt{};
    lstpil_capitulo_t *f = NULL;
    lstarm_define_capitulos(&frt, &f, &o, FALSO);
    frt.capitulo[0].subCapitulo[0].marcado = 0;   // no materials: the job data is 1.1
    frt.capitulo[1].marcado = 0;                  // no reinforcement
    frt.capitulo[frt.numCapitulos - 1].marcado = 1;
    lstpil_escribe_listado("/PIL.LST", &frt, f, &o);
    frt_Libera(&frt);
    mem_free(f);
    std::string l = listado_lee("/PIL.LST");
    EXPECT_EQ(l.rfind("COMPRIMIDO", 0), 0u);
    en_orden(l, {"Edificio de prueba", titulo("1.", 577), titulo("1.1", 902), std::string("1.1.") + E(1252),
                 E(1015), E(1003), "B 500 S", "1.15", E(1004), "B 400 S", "1.10", std::string("1.1.") + E(1253),
                 // the profile steels: limits and moduli in kp/cm2 (unit kinds 25 and 0)
                 E(1295), E(1357), E(1254), E(1391), E(1010), "S235 conf", "2400.00", "2100000.00", E(1012),
                 "S275 lam", "2750.00", "2100000.00", std::string("1.1.") + E(1392), titulo("2.", 1503),
                 // the measurement without the column drawings' grouping
                 "Opci\xA2n no disponible en esta versi\xA2n"});
    EXPECT_EQ(l.find(E(901)), std::string::npos);
    EXPECT_EQ(l.find(E(1081)), std::string::npos);
    EXPECT_EQ(l.find("3. "), std::string::npos);
}

TEST_F(Listados, EnLoteSeEscribenDatosArmadoYPesimos)
{
    columna({1});
    // The column's worst-case sets: one vertex a span and at the start.
    std::string epp = "\x55";
    pilar_t *pil = &o.pilar[0];
    std::vector<prueba_tramo_epp_t> tramos;
    for (uint16_t t = 0; t < obtramo_num_tramos(pil); t++) tramos.push_back({{{10.0 + t, 1.0, 0.5}}, {}});
    prueba_posiciones_epp_t pos = prueba_epp_columna(epp, {{50, 0, 0}}, tramos);
    pil->calc->posArranques = pos.arranque;
    for (uint16_t t = 0; t < pos.tramos.size(); t++) obtramo_calculo(pil, t)->posEnvolventes = pos.tramos[t];
    escribe_resultado(".EPP", epp);
    escribe_resultado(".EHP", "");
    o.normaHorm = DatMater.normaHorm = 1;   // the worst cases are checked by the code's rules
    // This fixture's materials are built in memory, without the bar series
    // the design's check needs: the reinforcement table is written without
    // the span check (its slot emptied); ListadosDisenados below runs the
    // batch route with the design's own check.
    lstarm_servicios_t sin_comprobacion{};
    lstarm_registra_servicios(&sin_comprobacion);
    // The batch route up to its display box: the default chapters, the
    // checks, the file.
    formato_t frt{};
    lstpil_capitulo_t *f = NULL;
    lstarm_define_capitulos(&frt, &f, &o, CIERTO);
    std::string cajas = prueba_mensajes_test(unidad, [&] {
        ASSERT_TRUE(lstpil_comprueba_capitulos(&frt, &o, CIERTO));
        lstpil_escribe_listado("\\OBRAS\\PIL.LST", &frt, f, &o);
    });
    lstarm_registra_servicios(NULL);   // the design's check again
    frt_Libera(&frt);
    mem_free(f);
    EXPECT_EQ(cajas, "");
    std::string l = listado_lee("\\OBRAS\\PIL.LST");
    en_orden(l, {titulo("1.", 577), titulo("1.1", 901), E(1002), titulo("1.2", 902), titulo("2.", 1081),
                 titulo("3.", 1124), "3.1 ", E(1376), E(1377), E(1378), E(1117), E(1121)});
    // the column's one span: its entry (10, 1, 0.5) complies as it stands
    // (its moments above the minimum eccentricity's 0.02 x 10, no
    // buckling length), so both groups show it
    const std::map<std::pair<int, int>, std::string> c = celdas(l.substr(l.find("3.1 ")));
    EXPECT_EQ(c.at({2, 0}), "P1");
    EXPECT_EQ(c.at({2, 1}), "1");
    EXPECT_EQ(c.at({2, 2}), " 0.00/2.70 ");
    for (int col : {3, 6}) {
        EXPECT_EQ(c.at({2, col}), " 10.00");
        EXPECT_EQ(c.at({2, col + 1}), "  1.00");
        EXPECT_EQ(c.at({2, col + 2}), "  0.50");
    }
    EXPECT_EQ(c.count({3, 3}), 0u);   // one row
    EXPECT_EQ(l.find("4. "), std::string::npos);
    EXPECT_TRUE(o.calculada);

    // A span too slender for the code: its entry does not comply and shows
    // only its own forces.
    o.planta[0].coefPilaresHorm[0] = o.planta[0].coefPilaresHorm[1] = 1.0;
    pil->planta[0].coef[2] = pil->planta[0].coef[3] = 30.0;
    listado_t *lst = vlist_abre_listado("\\OBRAS\\PES.LST", 1);
    ASSERT_NE(lst, nullptr);
    lstpesim_pon_capitulo(3);
    lstarm_pesimos_pilares(lst, &o, 1);
    vlist_cierra_listado(lst);
    const std::map<std::pair<int, int>, std::string> d = celdas(listado_lee("\\OBRAS\\PES.LST"));
    EXPECT_EQ(d.at({2, 0}), "P1");
    EXPECT_EQ(d.count({2, 3}), 0u);
    EXPECT_EQ(d.at({2, 6}), " 10.00");
    EXPECT_EQ(d.at({2, 8}), "  0.50");

    // Not designed: the column's reference on its own row, no entries, and
    // the listing goes on (the walk would stop the program on it).
    pilar_t sin_diseno = *pil;
    sin_diseno.ref = (char *)"P9";
    sin_diseno.result = NULL;
    const pilar_t guardado = *pil;
    *pil = sin_diseno;
    lst = vlist_abre_listado("\\OBRAS\\PES.LST", 1);
    ASSERT_NE(lst, nullptr);
    lstarm_pesimos_pilares(lst, &o, 1);
    vlist_cierra_listado(lst);
    *pil = guardado;
    std::map<std::pair<int, int>, std::string> e = celdas(listado_lee("\\OBRAS\\PES.LST"));
    EXPECT_EQ(e.at({2, 0}), "P9");
    EXPECT_EQ(e.count({2, 6}), 0u);
    // the reinforcement table of the same column: its row without bars
    for (uint16_t k = 0; k < pil->numPlantas; k++) std::swap(pil->planta[k].result, sin_resultado_[k]);
    lst = vlist_abre_listado("\\OBRAS\\ARM.LST", 1);
    ASSERT_NE(lst, nullptr);
    lstarm_armados_pilares(lst, &o, 1);
    vlist_cierra_listado(lst);
    for (uint16_t k = 0; k < pil->numPlantas; k++) std::swap(pil->planta[k].result, sin_resultado_[k]);
    e = celdas(listado_lee("\\OBRAS\\ARM.LST"));
    EXPECT_EQ(e.at({2, 0}), "P1");
    EXPECT_EQ(e.count({2, 4}), 0u);   // no bars
}

// A column of two floors: floors from the top down, and under the lower
// span the head of the span above from its own set, its first row marked
// with text 1555 in place of the floor and levels.
TEST_F(Listados, LaCabezaDelTramoSeListaBajoElTramo)
{
    columna({1, 1});
    std::string epp = "\x55";
    pilar_t *pil = &o.pilar[0];
    prueba_posiciones_epp_t pos = prueba_epp_columna(epp, {{50, 0, 0}}, {{{{20.0, 1.0, 0.5}}, {}}, {{{12.0, 1.0, 0.5}}, {}}});
    pil->calc->posArranques = pos.arranque;
    for (uint16_t t = 0; t < pos.tramos.size(); t++) obtramo_calculo(pil, t)->posEnvolventes = pos.tramos[t];
    escribe_resultado(".EPP", epp);
    escribe_resultado(".EHP", "");
    o.normaHorm = DatMater.normaHorm = 1;
    listado_t *lst = vlist_abre_listado("\\OBRAS\\PES.LST", 1);
    ASSERT_NE(lst, nullptr);
    lstpesim_pon_capitulo(1);
    lstarm_pesimos_pilares(lst, &o, 1);
    vlist_cierra_listado(lst);
    const std::map<std::pair<int, int>, std::string> c = celdas(listado_lee("\\OBRAS\\PES.LST"));
    EXPECT_EQ(c.at({2, 1}), "2");
    EXPECT_EQ(c.at({2, 6}), " 12.00");
    EXPECT_EQ(c.at({3, 1}), "1");
    EXPECT_EQ(c.at({3, 6}), " 20.00");
    EXPECT_EQ(c.count({4, 1}), 0u);
    EXPECT_EQ(c.at({4, 2}), E(1555));
    EXPECT_EQ(c.at({4, 6}), " 12.00");
    EXPECT_EQ(c.count({5, 6}), 0u);
}

TEST_F(Listados, LosHormigonesDePilaresSeAgrupanPorPlantas)
{
    columna({1});
    auto materiales = [&] { return datos_de_obra(&o, 1); };
    // One concrete for every floor: one row, no floor list.
    std::string l = materiales();
    en_orden(l, {titulo("1.1", 901), E(1015), "HA-25", E(1028), "1.50"});
    EXPECT_EQ(l.find("HA-30"), std::string::npos);
    // Floors 1 and 3 share a concrete, floor 2 has another: two lines.
    o.planta[1].horm_pilares_y_pantallas.indice = 1;
    l = materiales();
    en_orden(l, {E(1015), "HA-25", "1,3", "1.50", "HA-30", "2", "1.35"});
    EXPECT_EQ(l.find(E(1028)), std::string::npos);
}

// The walls subsystem's 2D listing, registered as TRABEX registers it.
const lstarm2d_servicios_t s_lstarm2d_real = {lstarm2d_crea_grupo, lstarm2d_nombres_plantas, lstarm2d_NuevoArmado,
                                              lstarm2d_lista_grupo, lstarm2d_libera_grupo};

TEST_F(Listados, LosMurosDeHormigonSeEntreganAlListadoDeArmado2D)
{
    columna({1});
    muro(MURO_FABRICA);
    muro(MURO_HA_SOTANO);
    mur_muro(o.muros, 0)->referencia = (char *)"FAB1";
    muro_t *m = mur_muro(o.muros, 1);
    m->referencia = (char *)"MS1";
    m->gpi = 0;
    m->gpf = 2;
    m->primeraPlanta = 0;
    m->numPlantas = 2;
    m->datosPlantas = (datos_planta_muro_t *)mem_calloc(2, sizeof(datos_planta_muro_t));
    m->datosPlantas[0].anchoIzq = 0.15;
    m->datosPlantas[0].anchoDer = 0.10;
    m->datosPlantas[1].anchoIzq = 0.12;
    m->datosPlantas[1].anchoDer = 0.08;
    auto muros = [&] {
        formato_t frt{};
        lstpil_capitulo_t *f = NULL;
        lstarm_define_capitulos(&frt, &f, &o, FALSO);
        for (uint16_t i = 0; i < frt.numCapitulos; i++)
            frt.capitulo[i].marcado = std::string(frt.capitulo[i].titulo) == E(170);
        lstpil_escribe_listado("/PIL.LST", &frt, f, &o);
        frt_Libera(&frt);
        mem_free(f);
        return listado_lee("/PIL.LST");
    };
    const std::string A2D = "/usr/VELK/BRALDEN/ARMADO2D";
    auto T = [&](uint16_t n) { return std::string(msg_texto(A2D.c_str(), n)); };
    // Without the walls subsystem: the chapter says so and the listing ends.
    std::string l = muros();
    en_orden(l, {titulo("1.", 170), "Opci\xA2n no disponible en esta versi\xA2n"});
    lstarm2d_registra_servicios(&s_lstarm2d_real);
    // Walls not designed yet: offered without pieces, the listing says none is.
    l = muros();
    en_orden(l, {titulo("1.", 170), T(181)});
    EXPECT_EQ(l.find(T(176) + ": "), std::string::npos);
    // Designed: the basement wall's table, its floors labelled from the
    // first floor on, each floor's two widths; the masonry wall is not listed.
    for (uint16_t k = 0; k < 2; k++) {
        armado2d_t *a = armado2d_Crea();
        a->factor_cumplimiento = 1.0;
        a->caraIzq = a->caraDer = cara2d_t{1, 0.20, 2, 0.20};   // R10 horizontal, R12 vertical
        ASSERT_TRUE(mur_pon_armado(m, k, a));
    }
    l = muros();
    mur_libera_armados(m);
    lstarm2d_registra_servicios(NULL);
    en_orden(l, {titulo("1.", 170), T(176) + ": MS1", T(180) + " 1", "0.15 ", "0.1 ", "R12c/20", "R10c/20",
                 T(180) + " 2", "0.12", "0.08", T(174)});
    EXPECT_EQ(l.find(T(181)), std::string::npos);
    EXPECT_EQ(l.find("FAB1"), std::string::npos);
    mur_muro(o.muros, 0)->referencia = NULL;
    m->referencia = NULL;
    mem_free(m->datosPlantas);
    m->datosPlantas = NULL;
}

// The base-plate subsystem's grouping, as the test stands in for it.
std::vector<std::string> s_placas;   // the columns handed and the parts listed
int s_grupancl = 0;
grupancl_t *crea_grupancl() { return reinterpret_cast<grupancl_t *>(&s_grupancl); }
void anyade_grupancl(grupancl_t *, const char *ref, const descpiez_t *, const descr_perfil_t *, const datancl_t *,
                     const resancl_t *, array_t *)
{
    s_placas.push_back(ref);
}
BOOL hay_grupancl(const grupancl_t *) { return CIERTO; }
void anclajes_grupancl(listado_t *l, const grupancl_t *) { vlist_escribe_linea(l, "ANCLAJES SIN PLACA"); }
void placas_grupancl(listado_t *l, const grupancl_t *) { vlist_escribe_linea(l, "PLACAS CALCULADAS"); }
void materiales_grupancl(listado_t *l, const grupancl_t *) { vlist_escribe_linea(l, "MATERIALES DE PLACAS Y PERNOS"); }
void libera_grupancl(grupancl_t *) { s_placas.push_back("libera"); }
double peso_placa(const descpiez_t *, array_t *, const datancl_t *, const resancl_t *) { return 12.5; }
double peso_pernos(const datancl_t *, const resancl_t *) { return 1.5; }
TEST_F(Listados, LosDatosDeObraListanLosMaterialesDeLasPlacas)
{
    columna({1});
    columna({1}, 1);
    auto datos = [&] {
        const std::string l = datos_de_obra(&o, 0);
        return l.substr(l.find(std::string("1.1.") + E(1392)));
    };
    const std::string no_disponible = "Opci\xA2n no disponible en esta versi\xA2n";
    // Concrete starts: no anchorage or plate, nothing listed.
    EXPECT_EQ(datos().find(no_disponible), std::string::npos);
    // A steel start without the base-plate subsystem: said so.
    descpiez_libera(o.pilar[0].planta[0].pieza, NULL);
    o.pilar[0].planta[0].pieza = descpiez_crea_metalica(prueba_miembro_crea(1), FALSO);
    tramo_result_t *r0 = &o.pilar[0].planta[0].result->tramo[0];   // designed as steel, without a member
    r0->tipoPil = DESCPIEZ_METALICA;
    r0->insuficiente = CIERTO;
    EXPECT_NE(datos().find(no_disponible), std::string::npos);
    // With it: every column handed over, only the materials listed.
    lisplacp_servicios_t s{crea_grupancl, anyade_grupancl, hay_grupancl, anclajes_grupancl, placas_grupancl,
                           materiales_grupancl, libera_grupancl, peso_placa, peso_pernos};
    lisplacp_registra_servicios(&s);
    s_placas.clear();
    const std::string l = datos();
    EXPECT_EQ(s_placas, V({"P1", "P2", "libera"}));
    EXPECT_NE(l.find("MATERIALES DE PLACAS Y PERNOS"), std::string::npos);
    EXPECT_EQ(l.find("ANCLAJES SIN PLACA"), std::string::npos);
    EXPECT_EQ(l.find("PLACAS CALCULADAS"), std::string::npos);
    // The weights per floor sum the columns that start there.
    EXPECT_DOUBLE_EQ(lisplacp_peso_placas_planta(&o, 0), 12.5);
    EXPECT_DOUBLE_EQ(lisplacp_peso_pernos_planta(&o, 1), 1.5);
    EXPECT_DOUBLE_EQ(lisplacp_peso_placas_planta(&o, 2), 0.0);
    // The embedded listing's title only goes with something to list.
    listado_t *lt = vlist_abre_listado("/PLA.LST", 1);
    lisplacp_lista_placas(lt, "TITULO DE PLACAS", &o, CIERTO, CIERTO, FALSO);
    vlist_cierra_listado(lt);
    en_orden(listado_lee("/PLA.LST"), {"TITULO DE PLACAS", "ANCLAJES SIN PLACA", "PLACAS CALCULADAS"});
    lisplacp_registra_servicios(NULL);
    r0->tipoPil = DESCPIEZ_HORMIGON_RECTANGULAR;
    r0->insuficiente = FALSO;
}

// The options box of the base-plate listing answered by key: Return
// accepts the boxes as they were set, Escape cancels.
TEST_F(Listados, LasOpcionesDelListadoDePlacas)
{
    struct caso {
        BOOL a, p, m;
        uint16_t tecla;
        BOOL resultado;
    } casos[] = {
        {CIERTO, FALSO, CIERTO, PLAT_VK_RETURN, CIERTO},
        {FALSO, FALSO, FALSO, PLAT_VK_RETURN, FALSO},   // none ticked: as a cancel
        {CIERTO, CIERTO, CIERTO, PLAT_VK_ESCAPE, FALSO},
    };
    for (const caso &c : casos) {
        ventanas_arranca();
        cajas_funcion() = [&c](qdlog) { plat_entrada_tecla(c.tecla); };
        BOOL a = c.a, p = c.p, m = c.m;
        EXPECT_EQ(lisplacp_opciones(&a, &p, &m), c.resultado) << c.tecla;
        cajas_funcion() = nullptr;
        ventanas_para();
        EXPECT_EQ(cajas_vistas(), 1);
        EXPECT_EQ(std::make_tuple(a, p, m), std::make_tuple(c.a, c.p, c.m));   // the boxes as they were
    }
}

TEST_F(Listados, NormasCargasDeGruposYGruposDeCombinaciones)
{
    o.normaHorm = 1, o.normaAceroConf = 3, o.normaAceroLam = 2;
    const char *nombres[3] = {"Cimentacion", "Planta 1", "Cubierta"};
    for (int i = 0; i < 3; i++) {
        o.grupo[i].nombreGrupo = cad_duplica(nombres[i]);
        o.grupo[i].sobrecargaUso = 0.2 + 0.1 * i;
        o.grupo[i].cargasMuertas = 0.15;
    }
    listado_t *l = vlist_abre_listado("/OBRA.LST", 1);
    listobra_normas(l, "1.Normas", &o);
    listobra_cargas_grupos(l, "2.Cargas", &o);
    listobra_grupos_combinaciones(l, "3.Combinaciones", &o);
    vlist_cierra_listado(l);
    for (int i = 0; i < 3; i++) cad_libera(o.grupo[i].nombreGrupo), o.grupo[i].nombreGrupo = NULL;
    const std::string t = listado_lee("/OBRA.LST");
    auto linea = [](uint16_t e, int n) {
        char *c = cad_campo_n(msg_texto("/usr/VELK/BRALDEN/ENTORNO", e), '\n', (unsigned short)(n - 1));
        std::string r = c;
        cad_libera(c);
        return r;
    };
    // each code by its line of the environment's lists
    en_orden(t, {"1.Normas", std::string(E(986)) + " " + linea(806, 1), std::string(E(987)) + " " + linea(807, 3),
                 std::string(E(992)) + " " + linea(808, 2)});
    // the groups top first, loads with two decimals
    const std::map<std::pair<int, int>, std::string> c = celdas(t.substr(t.find("2.Cargas")));
    EXPECT_EQ(c.at({1, 0}), "Cubierta");
    EXPECT_EQ(c.at({1, 1}), "0.40");
    EXPECT_EQ(c.at({3, 0}), "Cimentacion");
    EXPECT_EQ(c.at({3, 2}), "0.15");
    // no combination library open: no group of any kind
    en_orden(t, {"3.Combinaciones", std::string(E(986)) + ": " + E(1030), std::string(E(987)) + ": " + E(1030),
                 std::string(E(988)) + ": " + E(1030), std::string(E(989)) + ": " + E(1030),
                 std::string(E(1645)) + ": " + E(1030)});
    // a job without groups has no loads chapter, not even its title
    const uint16_t n = o.numGrupos;
    o.numGrupos = 0;
    l = vlist_abre_listado("/OBRA.LST", 1);
    listobra_cargas_grupos(l, "2.Cargas", &o);
    vlist_cierra_listado(l);
    o.numGrupos = n;
    EXPECT_EQ(listado_lee("/OBRA.LST").find("2.Cargas"), std::string::npos);
}

// The materials of the column listing: a job with walls lists the walls'
// concrete by floors under the columns' (no walls: no walls' row).
TEST_F(Listados, LosMaterialesListanElHormigonDeLosMuros)
{
    columna({1});
    for (int i = 0; i < 3; i++) o.planta[i].horm_adicional = o.planta[i].horm_pilares_y_pantallas;
    o.planta[2].horm_adicional.indice = 1;
    auto materiales = [&] { return datos_de_obra(&o, 1); };
    EXPECT_EQ(materiales().find(E(1360)), std::string::npos);
    muro(MURO_HA_SOTANO);
    const std::string l = materiales();
    en_orden(l, {E(1015), "HA-25", E(1028), E(1360), "HA-25", "1,2", "HA-30", "3", "1.35"});
    EXPECT_EQ(l.find("Opci\xA2n no disponible en esta versi\xA2n"), std::string::npos);
}

// The concretes table: the slabs' and the foundation's concretes, the
// columns' by floor groups and the walls' (each floor's second concrete),
// the strengths times 10 in the unit of kind 5.
TEST_F(Listados, LaTablaDeHormigonesConLosDeMuros)
{
    o.horm_forjados = material_t{};
    o.horm_forjados.tipo = MAT_HORMIGON;
    o.horm_forjados_cimentacion = o.horm_forjados;
    o.horm_forjados_cimentacion.indice = 1;
    for (int i = 0; i < 3; i++) o.planta[i].horm_adicional = o.planta[i].horm_pilares_y_pantallas;
    o.planta[1].horm_adicional.indice = 1;   // the walls of floor 2 in HA-30
    listado_t *l = vlist_abre_listado("/HORM.LST", 1);
    listobra_tabla_hormigones(l, "Hormigones", &o);
    vlist_cierra_listado(l);
    const std::string t = listado_lee("/HORM.LST");
    const std::map<std::pair<int, int>, std::string> c = celdas(t);
    EXPECT_EQ(c.at({0, 0}), E(1002));
    EXPECT_EQ(c.at({1, 0}), E(1013));
    EXPECT_EQ(c.at({1, 1}), "HA-25");
    EXPECT_EQ(c.at({2, 0}), E(504));
    EXPECT_EQ(c.at({2, 1}), "HA-30");
    char f[32];
    snprintf(f, sizeof f, "%.2f", conv_convierte(1, 5, 306 * 10.0));
    EXPECT_EQ(c.at({2, 3}), f);
    EXPECT_EQ(c.at({2, 4}), "1.35");
    // every floor's columns in HA-25: text 1028
    EXPECT_EQ(c.at({3, 0}), E(1015));
    EXPECT_EQ(c.at({3, 2}), E(1028));
    // the walls' floors 1 and 3 in HA-25 on line 0, floor 2 in HA-30 below
    EXPECT_EQ(c.at({4, 0}), E(1360));
    EXPECT_EQ(c.at({4, 2}), "1,3");
    en_orden(t.substr(t.find(std::string(E(1360)))), {"HA-25", "1,3", "HA-30", "2", "1.35"});
}

// The bars table: the columns' steels, two normal beam series (each its own
// row, "999: name"), one foundation series (the bare 1610), the slabs' row
// and the foundation slabs' row.
TEST_F(Listados, LaTablaDeBarrasConLasSeriesDeVigas)
{
    serie_vigas_t normales[2] = {}, cimentacion[1] = {};
    normales[0].descripcion = (char *)"Serie A";
    normales[1].descripcion = (char *)"Serie B";
    for (serie_vigas_t *sv : {&normales[0], &normales[1], &cimentacion[0]})
        for (material_t *m : {&sv->acero_pos_vigas, &sv->acero_neg_vigas, &sv->acero_montaje_vigas,
                              &sv->acero_alma_vigas, &sv->acero_estr_vigas})
            m->tipo = MAT_ACERO;
    normales[1].acero_estr_vigas.indice = 1;
    o.datosRes.VigasNormales = {2, normales};
    o.datosRes.VigasCimentacion = {1, cimentacion};
    listado_t *l = vlist_abre_listado("/BARRAS.LST", 1);
    listobra_tabla_barras(l, "Barras", &o);
    vlist_cierra_listado(l);
    o.datosRes.VigasNormales = {};
    o.datosRes.VigasCimentacion = {};
    const std::string t = listado_lee("/BARRAS.LST");
    const std::map<std::pair<int, int>, std::string> c = celdas(t);
    EXPECT_EQ(c.at({1, 0}), E(1015));
    EXPECT_EQ(c.at({1, 1}), E(1003));
    EXPECT_EQ(c.at({2, 0}), std::string(E(999)) + ": Serie A");
    EXPECT_EQ(c.at({3, 0}), std::string(E(999)) + ": Serie B");
    EXPECT_EQ(c.at({2, 1}), E(995));
    EXPECT_EQ(c.at({4, 0}), E(1610));
    EXPECT_EQ(c.at({5, 0}), E(1013));
    EXPECT_EQ(c.at({5, 1}), E(1005));
    EXPECT_EQ(c.at({6, 0}), E(1611));
    // series B's ties (line 4 of row 3) in the second steel
    en_orden(t.substr(t.find(std::string(E(999)) + ": Serie B")), {E(998), "B 400 S", "1.10"});
}

// The loads of the columns: a point and a uniform horizontal load on P1, a
// vertical load on P2 in case 1 (case 2's sums all below 0.0001 leave its
// line empty); a job without loads writes nothing, not even the title.
TEST_F(Listados, LasCargasDeLosPilares)
{
    columna({1});
    columna({1});
    asigCCE_t *antes = o.asigCCE;
    o.asigCCE = asigcce_crea(2);
    carga_horz_pilar_t h[2] = {{1, CARGA_PUNTUAL, 0, 2.0, 1.5, 0.0}, {3, CARGA_UNIFORME, 1, 0.5, 0.25, 2.75}};
    carga_vert_pilar_t v[2] = {{CARGA_N, 0, 10.0}, {CARGA_MX, 1, 0.00005}};
    listado_t *l = vlist_abre_listado("/CARGAS.LST", 1);
    listobra_cargas_pilares(l, "Cargas", "4", &o);   // no loads yet
    o.pilar[0].numCargasHorz = 2;
    o.pilar[0].cargaHorz = h;
    o.pilar[1].numCargasVert = 2;
    o.pilar[1].cargaVert = v;
    listobra_cargas_pilares(l, "Cargas de pilares", "4", &o);
    vlist_cierra_listado(l);
    o.pilar[0].numCargasHorz = o.pilar[1].numCargasVert = 0;
    o.pilar[0].cargaHorz = o.pilar[1].cargaVert = NULL;
    asigcce_libera(o.asigCCE);
    o.asigCCE = antes;
    const std::string t = listado_lee("/CARGAS.LST");
    EXPECT_EQ(t.find("Cargas\r\n"), std::string::npos);
    en_orden(t, {"Cargas de pilares", std::string("4.1 ") + E(1281), std::string("4.2 ") + E(1282)});
    char b[64];
    // the point load: "%.2f %s" in the unit of kind 1, its position
    snprintf(b, sizeof b, "%.2f %s", conv_convierte(1, 1, 2.0), conv_texto_unidad(1));
    en_orden(t, {"P1", E(1331), E(1353), b, "1.50"});
    // the uniform load between its two positions
    snprintf(b, sizeof b, "%.2f %s", conv_convierte(1, 2, 0.5), conv_texto_unidad(2));
    std::string entre = std::string(E(55)) + " 0.25 " + E(56) + " 2.75";
    en_orden(t, {E(1333), E(1354), b, entre});
    // the vertical loads: P2's N of case 1 on line 0, nothing on line 1
    const std::string vert = t.substr(t.find(std::string("4.2 ") + E(1282)));
    snprintf(b, sizeof b, "%.2f", conv_convierte(1, 1, 10.0));
    en_orden(vert, {"P2", b});
    EXPECT_EQ(vert.find("\n2\r\n2\r\n1\r\n"), std::string::npos) << vert;   // row 2, column 2, line 1: empty
}

TEST_F(Listados, LosDatosDeSismoLosListaElModuloDeSismo)
{
    // the installation's seismic tables
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG", unidad.en("usr/VELK/CONFIG"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    o.sismo = datsismo_crea();   // the default: no seismic action
    listado_t *l = vlist_abre_listado("/SISMO.LST", 1);
    listobra_datos_sismo(l, "4.Sismo", &o);
    vlist_cierra_listado(l);
    datsismo_libera(&o.sismo);
    const std::string t = listado_lee("/SISMO.LST");
    en_orden(t, {"4.Sismo", "Sin sismo"});   // the seismic module's line for a job without seismic action
}

TEST_F(Listados, ElPandeoAgrupaLosPilaresIguales)
{
    for (int i = 0; i < 3; i++) {
        o.planta[i].coefPilaresHorm[0] = 1.0, o.planta[i].coefPilaresHorm[1] = 0.5;
    }
    auto pandeo = [&] {
        listado_t *l = vlist_abre_listado("/PANDEO.LST", 1);
        listobra_pandeo(l, "5.Pandeo", &o);
        vlist_cierra_listado(l);
        return listado_lee("/PANDEO.LST");
    };
    EXPECT_EQ(pandeo().find("5.Pandeo"), std::string::npos);   // no columns: nothing
    for (int k = 0; k < 3; k++) {
        columna({1, 1});
        for (int f = 0; f < 2; f++) {
            double *c = o.pilar[k].planta[f].coef;
            c[0] = 0.3, c[1] = 0.3, c[2] = 1.0, c[3] = k == 2 ? 2.0 : 1.0;   // P3's buckling in y differs
        }
    }
    std::map<std::pair<int, int>, std::string> c = celdas(pandeo());
    EXPECT_EQ(c.at({1, 0}), "P1,P2");
    EXPECT_EQ(c.at({2, 0}), "P3");
    EXPECT_EQ(c.at({1, 1}), "2");   // the top floor first
    EXPECT_EQ(c.at({1, 2}), "0.30x0.30");
    EXPECT_EQ(c.at({1, 3}), "0.30         0.30");
    EXPECT_EQ(c.at({1, 4}), "1.00         0.50");   // own 1.0 times the floor's 1.0 and 0.5
    EXPECT_EQ(c.at({2, 4}), "1.00         1.00");
    // all equal: one group named by text 1261
    for (int f = 0; f < 2; f++) o.pilar[2].planta[f].coef[3] = 1.0;
    c = celdas(pandeo());
    EXPECT_EQ(c.at({1, 0}), E(1261));
    EXPECT_EQ(c.count({2, 0}), 0u);
}

// A job with walls and no columns: the chapter's title still comes first,
// then its walls as its first part.
TEST_F(Listados, SinPilaresElCapituloDeMurosLlevaSuTitulo)
{
    muro(MURO_FABRICA);
    muro(MURO_HA_SOTANO);
    muro_t *f = mur_muro(o.muros, 0), *h = mur_muro(o.muros, 1);
    f->referencia = cad_duplica("M1");
    f->tipo_cimentacion = MURO_CON_VINCULACION_EXTERIOR;
    h->referencia = cad_duplica("M2");
    h->tipo_cimentacion = MURO_ZAPATA_CORRIDA;
    cimentacion_muro_t cim{};
    cim.vueloIzquierda = 0.5, cim.vueloDerecha = 0.3, cim.canto = 0.6;
    h->cimentacion = &cim;
    h->gpi = 0, h->gpf = 1, h->numPlantas = 1;
    datos_planta_muro_t d{};
    d.anchoIzq = 0.15, d.anchoDer = 0.10;
    h->datosPlantas = &d;
    listado_t *l = vlist_abre_listado("/MUROS.LST", 1);
    listobra_pilares_pantallas_muros(l, "3.Elementos", NULL, 3, &o);
    vlist_cierra_listado(l);
    const std::string t = listado_lee("/MUROS.LST");
    en_orden(t, {"3.Elementos", std::string("3.1 ") + E(1360), E(1364), "M1", E(1363), "M2", E(1362), "0-1",
                 "0.15+0.10=0.25", E(1365), "M1", E(1692), "M2",
                 // 0.5 + 0.15 + 0.3 + 0.10 wide, 0.60 deep
                 "Zapata corrida 1.05x0.60", "Vuelos 0.50 / 0.30  Canto 0.60"});
    EXPECT_EQ(t.find(E(728)), std::string::npos);   // no columns part
    // the walls subsystem's earth pressures are not there yet
    EXPECT_NE(t.find("Opci\xA2n no disponible en esta versi\xA2n"), std::string::npos);
    // with a column and no title: the parts numbered alone, columns first
    columna({1});
    o.pilar[0].cimentacion_o_apeo = 'C';
    o.pilar[0].gpf = 1;
    o.pilar[0].fijacion = 2;
    pilar_t *lista[1] = {&o.pilar[0]};
    l = vlist_abre_listado("/MUROS.LST", 1);
    listobra_pilares_pantallas_muros(l, NULL, lista, USHRT_MAX, &o);
    vlist_cierra_listado(l);
    h->cimentacion = NULL, h->datosPlantas = NULL;
    cad_libera(f->referencia), cad_libera(h->referencia);
    f->referencia = h->referencia = NULL;
    const std::string u = listado_lee("/MUROS.LST");
    en_orden(u, {std::string("1 ") + E(728), E(1388), "P1", "(  0.00,  0.00)", "0-1", E(1692), E(883),
                 std::string("2 ") + E(1360)});
}

TEST_F(Listados, LasPantallasListanSusTiposYSusPosiciones)
{
    o.puntos = (geo_t *)mem_calloc(1, sizeof(geo_t));
    cota_inic_geo(o.puntos, 0, NULL, NULL, NULL, NULL, NULL, NULL);
    geoObra_t pantallas{};
    datosPlanosEstr_t planos{};
    prueba_pantalla_recta_en(&o, &pantallas, &planos, 20.0, 5.0);
    pantallas.geoUsada[0].pantUsada.giro = M_PI / 2;
    listado_t *l = vlist_abre_listado("/PANT.LST", 1);
    listobra_pilares_pantallas_muros(l, "3.Elementos", NULL, 3, &o);
    vlist_cierra_listado(l);
    const std::string tipo = geo_pantalla(&pantallas.geoTipo[0])->nombre;
    geo_libera(&pantallas);
    o.pantallas = NULL;
    o.datosPlanosEstr = NULL;
    cota_libera_geo(o.puntos, NULL, NULL);
    mem_free(o.puntos);
    o.puntos = NULL;
    const std::string t = listado_lee("/PANT.LST");
    // the type with its side and its widths (mm / 1000), then the used wall
    // by its type, angle and position
    en_orden(t, {"3.Elementos", std::string("3.1 ") + E(169), E(1389), tipo, "0-1", "(  0.00,  0.00) (  4.00,  0.00)",
                 "0.15+0.15=0.30", E(1390), "PA1", tipo, "90.0", "(20.00,5.00)", E(1692)});
}

TEST_F(Listados, GruposYPlantasDeArribaAbajo)
{
    o.grupo[2].numPlantas = 2;   // groups of 1, 1 and 2 floors over four floors
    planta_t *antes = o.planta;
    o.planta = (planta_t *)mem_calloc(4, sizeof(planta_t));
    o.numPlantas = 4;
    for (int i = 0; i < 4; i++) o.planta[i].altura = 3.0 + 0.5 * i;
    listado_t *l = vlist_abre_listado("/GRUPOS.LST", 1);
    listobra_grupos_plantas(l, "2.Grupos", &o);
    vlist_cierra_listado(l);
    mem_free(o.planta);
    o.planta = antes;
    o.numPlantas = 3;
    o.grupo[2].numPlantas = 1;
    const std::map<std::pair<int, int>, std::string> c = celdas(listado_lee("/GRUPOS.LST"));
    EXPECT_EQ(c.at({1, 0}), "3");   // the top group first, its top floor on line 0
    EXPECT_EQ(c.at({1, 2}), "4");
    EXPECT_EQ(c.at({1, 4}), "4.50");
    EXPECT_EQ(c.at({1, 5}), "15.00");   // 3 + 3.5 + 4 + 4.5
    EXPECT_EQ(c.at({3, 0}), "1");
    EXPECT_EQ(c.at({3, 2}), "1");
    EXPECT_EQ(c.at({3, 5}), "3.00");
    EXPECT_EQ(c.at({4, 0}), "0");       // the foundation last
    EXPECT_EQ(c.at({4, 5}), "0.00");
}

TEST_F(Listados, LaIdentificacionDeLaObra)
{
    const std::string a = E(951), b = E(152);
    const int w = (int)std::max(a.size(), b.size());
    for (const char *segundo : {(const char *)NULL, "Segunda linea"}) {
        o.titulo_2 = segundo != NULL ? cad_duplica(segundo) : NULL;
        listado_t *l = vlist_abre_listado("/ID.LST", 1);
        listobra_datos_obra(l, "1.Obra", &o);
        vlist_cierra_listado(l);
        if (o.titulo_2 != NULL) cad_libera(o.titulo_2), o.titulo_2 = NULL;
        const std::string t = listado_lee("/ID.LST");
        char linea[256];
        snprintf(linea, sizeof linea, "%*s: %s", w, a.c_str(), "Edificio de prueba");
        std::vector<std::string> esperado = {"1.Obra", linea};
        if (segundo != NULL) esperado.push_back(std::string(w + 2, ' ') + segundo);   // under the first title
        snprintf(linea, sizeof linea, "%*s: %s", w, b.c_str(), "PIL");   // \\OBRAS\\PIL.Q8E
        esperado.push_back(linea);
        en_orden(t, esperado);
        if (segundo == NULL) {
            EXPECT_EQ(t.find("Segunda"), std::string::npos);
        }
    }
}

TEST_F(Listados, LasComprobacionesAntesDeEscribir)
{
    columna({1});
    formato_t frt{};
    lstpil_capitulo_t *f = NULL;
    lstarm_define_capitulos(&frt, &f, &o, FALSO);
    auto marca = [&](std::vector<int> m) {
        for (uint16_t i = 0; i < frt.numCapitulos; i++) frt.capitulo[i].marcado = (int16_t)m[i];
    };
    BOOL r = CIERTO;
    // Nothing marked: the environment's message, the results stay.
    marca({0, 0, 0, 0, 0, 0});
    std::string cajas = prueba_mensajes_test(unidad, [&] { r = lstpil_comprueba_capitulos(&frt, &o, FALSO); });
    EXPECT_FALSE(r);
    EXPECT_NE(cajas.find(msg_texto("/usr/VELK/BRALDEN/ENTORNO", 1178)), std::string::npos) << cajas;
    EXPECT_TRUE(o.calculada);
    // Only the measurement: no forces needed.
    marca({0, 0, 0, 0, 0, 1});
    cajas = prueba_mensajes_test(unidad, [&] { r = lstpil_comprueba_capitulos(&frt, &o, FALSO); });
    EXPECT_TRUE(r);
    EXPECT_EQ(cajas, "");
    // Any other chapter without the forces file: batch ends with code 4 and
    // leaves the job as it was ...
    marca({0, 1, 0, 0, 0, 1});
    EXPECT_EXIT(
        {
            unidad.pon("VELKTEST", "1");
            lstpil_comprueba_capitulos(&frt, &o, CIERTO);
        },
        ::testing::ExitedWithCode(4), "");
    EXPECT_TRUE(o.calculada);
    // ... interactive drops the results after the message.
    geoObra_t sin_pantallas{};
    o.pantallas = &sin_pantallas;
    for (uint16_t i = 0; i < o.numGrupos; i++) o.grupo[i].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    o.calcCim = (decltype(o.calcCim))mem_calloc(1, sizeof(*o.calcCim));
    cajas = prueba_mensajes_test(unidad, [&] { r = lstpil_comprueba_capitulos(&frt, &o, FALSO); });
    EXPECT_FALSE(r);
    EXPECT_NE(cajas.find(E(817)), std::string::npos) << cajas;
    EXPECT_FALSE(o.calculada);
    EXPECT_EQ(o.calcCim, nullptr);
    o.pantallas = NULL;
    // With the file the check passes.
    o.calculada = CIERTO;
    escribe_resultado(".EHP", "");
    EXPECT_TRUE(lstpil_comprueba_capitulos(&frt, &o, FALSO));
    frt_Libera(&frt);
    mem_free(f);
}

TEST_F(Listados, UnaObraSinNadaQueListarNoAbreNada)
{
    std::string cajas = prueba_mensajes_test(unidad, [&] {
        EXPECT_FALSE(lstpil_listados_batch(&o));
        lstmain_menu_listados(&o);   // nothing to list: no menu
        o.calculada = FALSO;
        columna({1});
        lstmain_menu_listados(&o);   // not calculated: no menu
    });
    EXPECT_EQ(cajas, "");
    EXPECT_FALSE(vdir_existe_fichero("\\OBRAS\\PIL.LST"));
}


// The listings' job for the job data chapter and the batch route: the code 1
// materials file, the international units, one bar series, a title and the
// column profile steels of no material yet.
class ListadosObra : public ObraDisenoSobre<ObraTipos> {
protected:
    void SetUp() override
    {
        ObraDisenoSobre<ObraTipos>::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        o.datosRes.numSeries = 1;   // the tables name their bars from the materials' series
        o.datosRes.serie = const_cast<serie_diametros_t *>(serie());
        o.titulo_1 = cad_duplica("Edificio de prueba");
        o.acero_perfiles_conf_pilares = material_t{};
        o.acero_perfiles_conf_pilares.tipo = MAT_ACERO_PERFIL_CONF;
        o.acero_perfiles_lam_pilares = material_t{};
        o.acero_perfiles_lam_pilares.tipo = MAT_ACERO_PERFIL_LAM;
    }
    void TearDown() override
    {
        cad_libera(o.titulo_1);
        o.titulo_1 = NULL;
        o.datosRes.serie = NULL;
        o.datosRes.numSeries = 0;
        conv_libera_textos();
        acerolam_libera();
        Internacional.sistema_unidades = sistema_;
        ObraDisenoSobre<ObraTipos>::TearDown();
    }
    int32_t sistema_ = 1;
};

// The batch route on a column the design reinforced from its forces files
// (the materials file installed, the design's column table): the
// reinforcement chapter's span check is the design's own, so the column's
// row carries the worst-case vertex the test wrote as its reference forces.
class ListadosDisenados : public ListadosObra {
protected:
    void SetUp() override
    {
        ListadosObra::SetUp();
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {2, (uint8_t)diams[0]});
        // the profile steels of the job data chapter: the installed ones
        const std::filesystem::path cfg = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG";
        std::filesystem::copy(cfg, unidad.en("usr/VELK/CONFIG"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        dmater_lee_acerocnf(1);
        acerolam_lee(1);
    }
};

// The job data chapter on the build's code 1 materials file alone, which
// carries no cold-formed and no rolled steel: the chapter lists the column
// steels and the plates' materials and leaves the profile steels table out
// (it stopped the listing on an assertion); with the rolled steels read,
// their row alone.
class ListadosSinPerfiles : public ListadosObra {
protected:
    // The job data chapter alone, as the listings row writes it.
    std::string datos_obra(std::string &cajas)
    {
        formato_t frt{};
        lstpil_capitulo_t *f = NULL;
        lstarm_define_capitulos(&frt, &f, &o, FALSO);
        for (uint16_t i = 1; i < frt.numCapitulos; i++) frt.capitulo[i].marcado = 0;
        frt.capitulo[0].subCapitulo[0].marcado = 0;
        frt.capitulo[0].subCapitulo[1].marcado = 1;
        cajas = prueba_mensajes_test(unidad, [&] { lstpil_escribe_listado("\\OBRAS\\PIL.LST", &frt, f, &o); });
        frt_Libera(&frt);
        mem_free(f);
        return listado_lee("\\OBRAS\\PIL.LST");
    }
};

TEST_F(ListadosSinPerfiles, ElCapituloDeDatosSeEscribeSinLaTablaDePerfiles)
{
    columna({1});
    ASSERT_EQ(DatMater.numAcerosPerfilConf, 0u);
    ASSERT_EQ(acerolam_num_aceros(), 0u);
    std::string cajas;
    std::string l = datos_obra(cajas);
    EXPECT_EQ(cajas, "");
    en_orden(l, {titulo("1.", 577), titulo("1.1", 902), std::string("1.1.") + E(1252), E(1015),
                 std::string("1.1.") + E(1392)});
    EXPECT_EQ(l.find(E(1253)), std::string::npos);
    EXPECT_EQ(l.find(E(1295)), std::string::npos);
    // the rolled steels read: their row alone, no cold-formed one
    const std::filesystem::path lam = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/CONFIG/ACEROLAM.N01";
    std::filesystem::copy_file(lam, unidad.en("usr/VELK/CONFIG/ACEROLAM.N01"),
                               std::filesystem::copy_options::skip_existing);
    acerolam_lee(1);
    ASSERT_GT(acerolam_num_aceros(), 0u);
    l = datos_obra(cajas);
    EXPECT_EQ(cajas, "");
    en_orden(l, {std::string("1.1.") + E(1253), E(1295), E(1012), acerolam_nombre(0), std::string("1.1.") + E(1392)});
    EXPECT_EQ(l.find(E(1010)), std::string::npos);
}

TEST_F(ListadosDisenados, EnLoteLaTablaDeArmadoLlevaLaComprobacionDelDiseno)
{
    columna({1});
    disena_columnas({{{{12.5, 0.25, -0.75}}}});
    ASSERT_FALSE(obtramo_resultado(&o.pilar[0], 0)->insuficiente);
    o.calculada = CIERTO;
    formato_t frt{};
    lstpil_capitulo_t *f = NULL;
    lstarm_define_capitulos(&frt, &f, &o, CIERTO);
    std::string cajas = prueba_mensajes_test(unidad, [&] {
        ASSERT_TRUE(lstpil_comprueba_capitulos(&frt, &o, CIERTO));
        lstpil_escribe_listado("\\OBRAS\\PIL.LST", &frt, f, &o);
    });
    frt_Libera(&frt);
    mem_free(f);
    EXPECT_EQ(cajas, "");
    const std::string l = listado_lee("\\OBRAS\\PIL.LST");
    en_orden(l, {titulo("1.", 577), titulo("2.", 1081), titulo("3.", 1124)});
    // the column's cells: the reference forces come after the worst ones
    char n[3][LSTARM_TAM_NUMERO];
    const double v[3] = {12.5, 0.25, -0.75};
    for (int i = 0; i < 3; i++) lstarm_formato_numero(conv_convierte(1, (unsigned short)(i == 0 ? 6 : 7), v[i]), n[i]);
    en_orden(l, {titulo("2.", 1081), "P1", n[0], n[1], n[0], n[1], n[2]});
    EXPECT_TRUE(o.calculada);
}

}   // namespace

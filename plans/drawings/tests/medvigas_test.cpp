// Tests of the beam steel quantities: the measurement files of beam sheets
// read and refused line by line, the lengths accumulated by hand (the two
// cases 250 cm x 3 bars x 2 frames = 15 m and (300 + 20 + 15) cm x 2 bars =
// 6.7 m a frame), the weight with the beams' and the footings' waste, the
// steels the job uses shown in a quantity table's columns, and the steel
// and diameter table handed to the beam-drawing program, byte by byte.
#include "medvigas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../../../output/tests/prueba_salidas.h"
#include "datmater.h"
#include "dibcp.h"
#include "tpllista.h"
#include "descapa.h"
#include "medacero.h"
#include "medfilas.h"
#include "medv.h"
#include "mermas.h"
#include "obrapath.h"
#include "prueba_archivo.h"
#include "prueba_informes.h"
#include "prueba_medicion_vigas.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"
#include "defplano_opc.h"
#include "opcdib.h"
#include "opdvigas.h"
#include "planos.h"
#include "plvigas.h"
#include "tabarmlo.h"
#include "tipopl.h"
#include "velkperi.h"

namespace {

double kgm(double fi) { return 0.00617 * fi * fi; }

// Steels 0 (B 500 S) and 2 (B 500 S, used by no beam) and 1 (B 400 S); one
// series of 8, 11.85, 11.95, 12, 16 and 25 mm.  Normal beams use steel 0 for
// all five kinds; foundation beams steel 1 for the bottom bars, 0 else.
class MedicionDeHojasDeVigas : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        guardado_ = DatMater;
        const double fis[6] = {8, 11.85, 11.95, 12, 16, 25};
        const char *nombres[6] = {"8", "11.85", "11.95", "12", "16", "25"};
        for (int i = 0; i < 6; i++) {
            diam_[i] = {(char *)nombres[i], fis[i], kgm(fis[i]) / 7850.0, (uint16_t)i, 0, 0, nullptr};
            abs_[i] = {0, (uint16_t)i};
            g500_[i] = 1;
            g400_[i] = 0;
        }
        serie_ = {6, diam_};
        for (int a = 0; a < 3; a++) {
            acero_[a] = {};
            acero_[a].serie = 0;
            acero_[a].indAceroDif = a == 1 ? g400_ : g500_;
        }
        dif_[0] = {};
        dif_[0].nombre = (char *)"B 400 S";
        dif_[1] = {};
        dif_[1].nombre = (char *)"B 500 S";
        DatMater.numAceros = 3;
        DatMater.acero = acero_;
        DatMater.numSeries = 1;
        DatMater.serie = &serie_;
        DatMater.numAcerosDif = 2;
        DatMater.aceroDif = dif_;
        DatMater.numDiamsAbs = 6;
        DatMater.diamAbs = abs_;
        sv_[0] = {};
        sv_[1] = {};
        sv_[1].acero_pos_vigas.indice = 1;
        obra_.datosRes.numSeries = 1;
        obra_.datosRes.serie = &serie_;
        obra_.datosRes.VigasNormales = {1, &sv_[0]};
        obra_.datosRes.VigasCimentacion = {1, &sv_[1]};
        obra_.nombre = (char *)"/OBRAS/EJ.DAT";
        std::filesystem::create_directories(unidad.en("OBRAS"));
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the drive's own Spanish catalogs
    }
    void TearDown() override
    {
        mermas_olvida();
        Internacional.idioma = idioma_;
        DatMater = guardado_;
        PruebaCajas::TearDown();
    }
    std::string fichero(const std::vector<prueba_barra_viga_t> &b, bool fin = true)
    {
        prueba_medicion_vigas(unidad.en("OBRAS/V.MPL"), b, fin);
        return "/OBRAS/V.MPL";
    }

    datmater_t guardado_;
    int idioma_ = 0;
    diametro_t diam_[6];
    diam_abs_t abs_[6];
    serie_diametros_t serie_;
    uint16_t g500_[6], g400_[6];
    acero_t acero_[3];
    acero_dif_t dif_[2];
    serie_vigas_t sv_[2];
    obra_t obra_ = {};
};

// The sheet's file beside its plot file, its entries as stored (kind 1
// without hooks), and the lengths a frame count adds: 15 m of 11.95 mm and
// 6.7 m x 2 of 12 mm in steel 0, 4 m of 16 mm in steel 1.
TEST_F(MedicionDeHojasDeVigas, EntradasLeidasYLongitudesAMano)
{
    char *tmp = opath_fichero_tmp(obra_.nombre, "V0302007.MPL");   // sheet 7 of group 2, second number 3
    ASSERT_NE(tmp, nullptr);
    char sistema[VELK_MAX_PATH];
    vdir_ruta_sistema(tmp, sistema, sizeof sistema);
    std::filesystem::create_directories(std::filesystem::path(sistema).parent_path());
    prueba_medicion_vigas(sistema, {{1, 2, 3, 0, 250, 0, 0}, {0, 3, 2, 20, 300, 15, 0}, {1, 4, 1, 0, 400, 0, 1}});
    cad_libera(tmp);
    entrada_barra_t *e = nullptr;
    ASSERT_EQ(medv_lee_medicion_vigas(nullptr, nullptr, &obra_, 2, 7, 3, &e), 3);
    EXPECT_EQ(e[0].p1, MEDV_SIN_PATILLA);
    EXPECT_EQ(e[0].lrecta, 250);
    EXPECT_EQ(e[0].numBarras, 3);
    EXPECT_EQ(e[1].p1, 20);
    EXPECT_EQ(e[1].p2, 15);
    EXPECT_EQ(e[2].indAcero, 1);
    medicion_aceros_t m = {};
    medv_inicia_medicion_vigas(&m, "Vigas");
    medv_acumula_entradas(e, 3, 2, &m);
    EXPECT_NEAR(m.aceros[2].longitud[0], 2.50 * 3 * 2, 1e-9);   // 15 m
    EXPECT_NEAR(m.aceros[3].longitud[0], 3.35 * 2 * 2, 1e-9);   // 6.7 m a frame
    EXPECT_NEAR(m.aceros[4].longitud[1], 4.00 * 1 * 2, 1e-9);
    EXPECT_TRUE(m.aceros[2].usado && m.aceros[3].usado && m.aceros[4].usado);
    EXPECT_FALSE(m.aceros[0].usado);
    // the same through the sheet, one frame: 6.7 m more
    EXPECT_EQ(medv_suma_medicion_vigas(nullptr, nullptr, &obra_, 2, 7, 1, 3, &m), 3);
    EXPECT_NEAR(m.aceros[3].longitud[0], 6.7 * 3, 1e-9);
    // no frame: nothing added, said
    const std::vector<std::string> cajas = prueba_informes([&] { medv_acumula_entradas(e, 3, 0, &m); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_NEAR(m.aceros[3].longitud[0], 6.7 * 3, 1e-9);
    medacero_libera(&m);
    mem_free(e);
}

// A file the beam-drawing program did not finish or that does not fit the
// job is refused whole, once, naming the file and the line.
TEST_F(MedicionDeHojasDeVigas, FicherosRechazadosConSuLinea)
{
    struct caso_t {
        const char *nombre;
        std::vector<prueba_barra_viga_t> barras;
        bool fin;
        int linea;
    } casos[] = {
        {"sin linea final", {{1, 2, 3, 0, 250, 0, 0}}, false, 1},
        {"tipo 2", {{1, 2, 3, 0, 250, 0, 0}, {2, 2, 3, 0, 250, 0, 0}}, true, 2},
        {"patillas en tipo 1", {{1, 2, 3, 10, 250, 0, 0}}, true, 1},
        {"diametro fuera de la serie", {{0, 6, 3, 0, 250, 0, 0}}, true, 1},
        {"acero sin vigas", {{0, 2, 3, 0, 250, 0, 2}}, true, 1},
        {"acero fuera de los materiales", {{0, 2, 3, 0, 250, 0, 3}}, true, 1},
        {"longitud de 70000", {{0, 2, 3, 0, 70000, 0, 0}}, true, 1},
        {"numero negativo", {{0, 2, -3, 0, 250, 0, 0}}, true, 1},
        {"vacio", {}, true, 1},
    };
    for (const caso_t &c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::string r = fichero(c.barras, c.fin);
        entrada_barra_t *e = nullptr;
        int32_t n = 0;
        const std::vector<std::string> cajas = prueba_informes([&] { n = medv_lee_fichero_medicion(r.c_str(), &obra_, &e); });
        EXPECT_EQ(n, -1);
        EXPECT_EQ(e, nullptr);
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find("/OBRAS/V.MPL"), std::string::npos) << cajas[0];
        EXPECT_NE(cajas[0].find("nea " + std::to_string(c.linea) + ":"), std::string::npos) << cajas[0];
    }
    UnidadPrueba::escribe(unidad.en("OBRAS/V.MPL"), "0 3 2 x 300 15 0\r\n-1\r\n");
    entrada_barra_t *e = nullptr;
    prueba_informes([&] { EXPECT_EQ(medv_lee_fichero_medicion("/OBRAS/V.MPL", &obra_, &e), -1); });
    // a comma-separated file with a final Ctrl-Z and extra words is read
    UnidadPrueba::escribe(unidad.en("OBRAS/V.MPL"), "0, 3, 2, 20, 300, 15, 0 resto\n-1\n\x1A");
    EXPECT_EQ(medv_lee_fichero_medicion("/OBRAS/V.MPL", &obra_, &e), 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(medv_longitud_barra(e), 335u);
    mem_free(e);
}

// A missing sheet file is the warning #989# and no entries; a sheet number
// wider than its field is refused.
TEST_F(MedicionDeHojasDeVigas, HojaSinFicheroONombre)
{
    entrada_barra_t *e = nullptr;
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(medv_lee_medicion_vigas(nullptr, nullptr, &obra_, 1, 2, 1, &e), 0); });
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(e, nullptr);
    cajas = prueba_informes([&] { EXPECT_EQ(medv_lee_medicion_vigas(nullptr, nullptr, &obra_, 1, 1000, 1, &e), -1); });
    EXPECT_EQ(cajas.size(), 1u);
    char r[VELK_MAX_PATH];
    EXPECT_TRUE(medv_ruta_medicion("/A/V0101001.FPL", r));
    EXPECT_STREQ(r, "/A/V0101001.MPL");
    EXPECT_FALSE(medv_ruta_medicion("/A.FPL/V0101001.DAT", r));
    EXPECT_FALSE(medv_ruta_medicion("/A/V0101001", r));
}

// 4 bars of 12 mm of 350 cm: 3.5 x 0.88848 x 4 = 12.44 kg; beams take the
// beams' waste (5 %: 13.06 kg), foundation beams the footings' (15 %:
// 14.31 kg).
TEST_F(MedicionDeHojasDeVigas, PesoConLaMermaDeVigasODeZapatas)
{
    mermas_graba(10, 20, 5, 15, 10, 10, 10, 10);
    mermas_olvida();
    const entrada_barra_t e[1] = {{4, 3, 350, MEDV_SIN_PATILLA, 0, 0, 0}};
    const double w = std::floor(3.5 * kgm(12) * 4 * 100 + 0.5) / 100;
    EXPECT_DOUBLE_EQ(w, 12.44);
    EXPECT_NEAR(medv_peso_total_vigas(1, e, &obra_, FALSO), 13.06, 0.005);
    EXPECT_NEAR(medv_peso_total_vigas(1, e, &obra_, CIERTO), 14.31, 0.005);
    EXPECT_EQ(medv_peso_total_vigas(0, nullptr, &obra_, FALSO), 0.);
    const diametro_t *d = static_cast<const diametro_t *>(medv_diametro(&obra_, &e[0]));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->diametro_mm, 12);
    const entrada_barra_t mal = {1, 6, 100, MEDV_SIN_PATILLA, 0, 0, 0};
    const std::vector<std::string> cajas = prueba_informes([&] { EXPECT_EQ(medv_diametro(&obra_, &mal), nullptr); });
    EXPECT_EQ(cajas.size(), 1u);
}

// The grades shown in a table by the flags: beams show B 500 S (steel 0)
// and B 400 S (steel 1, foundation beams); columns alone show the grade of
// their bar steel; the floors' predetermined steels come from the slot.
array_t *aceros_predeterminados(obra_t *)
{
    array_t *a = arr_Crear(0, elem_U_SHORT, 0);
    arr_InsertarUShort(a, 0, 1);
    return a;
}

TEST_F(MedicionDeHojasDeVigas, AcerosDeLaObraEnLasColumnas)
{
    obra_.acero_barras_pilares.indice = 2;
    obra_.acero_estr_pilares.indice = 2;
    struct caso_t {
        int16_t vigas, pilares, plantas;
        bool b400, b500;
    } casos[] = {{1, 0, 0, true, true}, {0, 1, 0, false, true}, {0, 0, 1, true, true}, {0, 0, 0, false, false}};
    for (const caso_t &c : casos) {
        SCOPED_TRACE(testing::Message() << c.vigas << c.pilares << c.plantas);
        // the floors' eight steels: 2 (B 500 S); the predetermined: 1 (B 400 S)
        for (material_t *m : {&obra_.acero_inf_losas, &obra_.acero_sup_losas, &obra_.acero_punzonamiento,
                              &obra_.acero_inf_losas_cimentacion, &obra_.acero_sup_losas_cimentacion,
                              &obra_.acero_punzonamiento_cimentacion, &obra_.acero_inf_forjados,
                              &obra_.acero_sup_forjados})
            m->indice = 2;
        columnas_tabla_t t = {};
        medv_columnas_iniciales(&t, FALSO);
        medv_existen_aceros_obra(&t, &obra_, c.vigas, c.pilares, c.plantas, aceros_predeterminados);
        EXPECT_EQ(t.col[MEDV_COLS_FIJAS + 0].existe != 0, c.b400);
        EXPECT_EQ(t.col[MEDV_COLS_FIJAS + 1].existe != 0, c.b500);
        medv_libera_columnas(&t);
    }
    EXPECT_TRUE(medv_se_usa_acero_en_vigas(1, &obra_.datosRes.VigasCimentacion));
    EXPECT_FALSE(medv_se_usa_acero_en_vigas(1, &obra_.datosRes.VigasNormales));
}

// The table handed to the beam-drawing program: the two series' steels in
// the kinds' order 2, 1, 3, 4, 5; three steels; steel 0 and steel 1 (used
// by foundation beams only) with their six diameters, names padded to six
// and values + 0.1 rounded down (11.85 -> 11, 11.95 -> 12); steel 2 none.
TEST_F(MedicionDeHojasDeVigas, TablaDeAcerosParaElDibujoDeVigas)
{
    const std::string ruta = unidad.en("ACEROS.BIN");
    FILE *f = fopen(ruta.c_str(), "wb");
    ASSERT_TRUE(medv_graba_aceros(f, &obra_));
    fclose(f);
    const std::string b = UnidadPrueba::lee(ruta);
    std::string esperado = std::string("\0\0\0\0\0", 5) + std::string("\0\1\0\0\0", 5) + "\3";
    std::string serie = "\6";
    const char *nombres[6] = {"8     ", "11.85 ", "11.95 ", "12    ", "16    ", "25    "};
    const unsigned char valores[6] = {8, 11, 12, 12, 16, 25};
    for (int d = 0; d < 6; d++) serie += std::string(nombres[d]) + (char)valores[d];
    esperado += serie + serie + std::string(1, '\0');
    EXPECT_EQ(b, esperado);
    // two normal-beam series: refused, nothing written
    serie_vigas_t dos[2] = {};
    obra_.datosRes.VigasNormales = {2, dos};
    f = fopen(ruta.c_str(), "wb");
    const std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(medv_graba_aceros(f, &obra_)); });
    fclose(f);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(UnidadPrueba::lee(ruta), "");
}

// Slot 12 through the main program's table: a floors table made by
// medv_crea_tabla hands the floor sheets' predetermined-reinforcement slot
// to slot 2, whose steels become the table's grades; without floors the
// slot is not asked.  The job's floors' own steels are 0 (B 500 S); the
// predetermined reinforcement uses steel 1 (B 400 S).
int s_pedidos = 0;
array_t *predeterminadas(obra_t *)
{
    s_pedidos++;
    array_t *a = arr_Crear(0, elem_U_SHORT, 0);
    arr_InsertarUShort(a, 0, 1);
    return a;
}

TEST_F(MedicionDeHojasDeVigas, LaTablaDePlantasMuestraLosAcerosPredeterminados)
{
    escribe_fuentes_simples(unidad);
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/OBRA"));
    fncPlanos *f = dibcp_crea_fnc_planos(&obra_, NULL, NULL, predeterminadas, NULL, NULL);
    ASSERT_NE(f, nullptr);
    opcTabla_t *o = tabla_crea_opciones();
    for (BOOL conPlantas : {CIERTO, FALSO}) {
        SCOPED_TRACE(conPlantas);
        s_pedidos = 0;
        columnas_tabla_t *tablas = nullptr;
        lista_tablas_t lista = {};
        medv_crea_tabla(nullptr, "OBRA", &obra_, 0, 0, -1, 0, FALSO, conPlantas, 0., o, &tablas, &lista, f);
        EXPECT_EQ(s_pedidos, conPlantas ? 1 : 0);
        ASSERT_NE(tablas, nullptr);
        EXPECT_EQ(tablas[0].col[MEDV_COLS_FIJAS + 0].existe != 0, conPlantas != 0);   // B 400 S
        EXPECT_EQ(tablas[0].col[MEDV_COLS_FIJAS + 1].existe != 0, conPlantas != 0);   // B 500 S, the floors' own
        medv_libera_tablas(tablas, 1);
        tpl_libera_tablas(&lista);
    }
    tabla_libera_opciones(o);
    fncplano_libera(f);
}

// The hand-over of the beam plans: plan list of four entries (a selected
// beam plan of the whole job at 1:50 / 1:20 on the DXF device with frame
// tables, an unselected one, a floor plan, a selected one of groups 1 to 2 at
// 1:1 / 1:25 on the printer with the group table); VIGAS.PLT's nine sizes
// 1, 2, 3, 4, 1, 2, 3, 4, 2.  By hand, the real-size heights floor(d x h x
// 1000 + 0.5): at 1:50 (factor 1) sizes 1..4 are 100, 150, 200, 250 mm; at
// 1:1 (factor 75) 150, 225, 300, 375 mm; the pens of sizes 1..4 are 1..4.
int s_fin = -1;
void fin_de_prueba(int16_t c) { s_fin = c; }

class ListaPlanosVigas : public MedicionDeHojasDeVigas {
protected:
    void SetUp() override
    {
        MedicionDeHojasDeVigas::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        std::filesystem::create_directories(unidad.en("usr/VELK/ARCHIVO"));   // the beam options' store
        UnidadPrueba::escribe(unidad.en("usr/VELK/ARCHIVO/ARCHIVO.DAT"), prueba_archivo_opcion(prueba_pret_archivo_t{}));
        obra_.numGrupos = 3;
        // the code's reinforcement options: the longest bar 12 m
        std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
        tablaArm_t opciones{};
        opciones.longitud_maxima = 12.0;
        opciones.redondeo_longitud = 0.05;
        tabarmlo_graba_opciones(&opciones, obra_.normaHorm);
        defplano_vigas_t v;
        defplano_vigas_defecto(&v);
        const int16_t t[9] = {1, 2, 3, 4, 1, 2, 3, 4, 2};
        memcpy(v.tam, t, sizeof t);
        ASSERT_TRUE(defplano_graba_vigas(&v));
        opciones_dibujo_vigas o;
        opd_valores_defecto(&o);
        o.rotular_SUPERIOR_INFERIOR_ESTRIBOS = CIERTO, o.longitud_armadura_negativa_pasante = FALSO;
        o.acumulado_estribos_en_detalle_corte = CIERTO, o.flecha_cotas_patillas_y_anclaje_montaje_y_positivos = FALSO;
        o.en_armadura_negativa_pasante_acotar_Izq_Der_Ambas = 'A';
        o.rotular_escala_en_portico_y_secciones = CIERTO, o.simplificar_acotacion_anclajes = FALSO;
        o.rotular_distancia_portaestribos_y_positivos = FALSO, o.rotular_textos_positivos_debajo_de_barra = CIERTO;
        o.armadura_tipificada_en_positivos = FALSO, o.dibujar_barras_en_viga = CIERTO;
        o.invertir_posicion_de_barras = CIERTO;
        opd_graba(&o);
        opcdib_t d;
        opcdib_lee(&d);
        strcpy(d.prefijo_posicion, "[");
        strcpy(d.sufijo_posicion, "]p");
        opcdib_graba(&d);
        planos_.resize(4);
        for (plano_t &p : planos_) p = plano_t{};
        planos_[0].tipo = planos_[1].tipo = planos_[3].tipo = PLANO_VIGAS;
        planos_[2].tipo = PLANO_PLANTA;
        planos_[0].dibujar = planos_[2].dibujar = planos_[3].dibujar = 1;
        planos_[0].u.pl_vigas = {USHRT_MAX, USHRT_MAX, 50, 20, 1, 0, 0, 0, 0, 0, 0, 0};
        planos_[1].u.pl_vigas = {0, 3, 50, 20, 0, 0, 0, 0, 0, 0, 0, 0};
        planos_[3].u.pl_vigas = {1, 2, 1, 25, 0, 1, 0, 0, 0, 0, 0, 0};
        planos_[3].periferico = 1;
        tipos_.numero = 4;
        tipos_.lista = planos_.data();
        perifericos_[0] = periferico_t{};
        perifericos_[0].tipo = PT_DXF;
        perifericos_[1] = periferico_t{};
        perifericos_[1].tipo = PT_IMPR_WIN;
        lista_perifericos_ = {2, perifericos_};
        s_fin = -1;
    }
    void TearDown() override
    {
        unsetenv("SI_BASIC");
        MedicionDeHojasDeVigas::TearDown();
    }
    std::string lista() const { return UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/PLANVIGA.LST")); }
    bool hay_lista() const { return std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/PLANVIGA.LST")); }
    std::vector<plano_t> planos_;
    tipo_plano_t tipos_ = {};
    periferico_t perifericos_[2];
    lista_perifericos_t lista_perifericos_ = {};
};

std::string b24(long v) { return std::string{(char)((v >> 16) & 0xFF), (char)((v >> 8) & 0xFF), (char)(v & 0xFF)}; }

TEST_F(ListaPlanosVigas, ListaYRelevoConSusBytes)
{
    // without SI_BASIC nothing is written and the program goes on
    pln_imprime_planos_de_vigas(2, &obra_, &tipos_, &lista_perifericos_, fin_de_prueba);
    EXPECT_FALSE(hay_lista());
    EXPECT_EQ(s_fin, -1);
    EXPECT_EQ(pln_vuelve_de_planos_de_vigas(0), 0);

    setenv("SI_BASIC", "1", 1);
    pln_imprime_planos_de_vigas(2, &obra_, &tipos_, &lista_perifericos_, fin_de_prueba);
    EXPECT_EQ(s_fin, 0);
    const std::string b = lista();
    std::string e = b24(12000);   // 12 m
    e += "[   ]p  ";
    e += "SNSN" + std::string("A") + "SNNSNSS";
    // the steels and diameters, as the table test above has them
    std::string serie = "\6";
    const char *nombres[6] = {"8     ", "11.85 ", "11.95 ", "12    ", "16    ", "25    "};
    const unsigned char valores[6] = {8, 11, 12, 12, 16, 25};
    for (int d = 0; d < 6; d++) serie += std::string(nombres[d]) + (char)valores[d];
    e += std::string("\0\0\0\0\0", 5) + std::string("\0\1\0\0\0", 5) + "\3" + serie + serie + std::string(1, '\0');
    e += "\2";
    e += "/OBRAS/EJ" + std::string(256 - 9, ' ');
    // plan 1: groups 0..3, 1:50, 1:20, DXF, frame tables
    e += std::string{0, 3, 50, 20, 5} + "SS";
    const int pen[4] = {1, 2, 3, 4};
    const long a50[4] = {100, 150, 200, 250}, a1[4] = {150, 225, 300, 375};
    const int t[9] = {1, 2, 3, 4, 1, 2, 3, 4, 2};
    for (int k = 0; k < 9; k++) e += (char)pen[t[k] - 1] + b24(a50[t[k] - 1]);
    // plan 4: groups 1..2, 1:1, 1:25, printer, the group table only
    e += std::string{1, 2, 1, 25, 3} + "NS";
    for (int k = 0; k < 9; k++) e += (char)pen[t[k] - 1] + b24(a1[t[k] - 1]);
    ASSERT_GE(b.size(), e.size() + 1 + 15 * 24 + 3 + 256);
    EXPECT_EQ(b.substr(0, e.size()), e);
    // 15 layers: name, pen (T(i) the pen of size i of VIGAS.PLT, or fixed), colour, 0, 0
    size_t k = e.size();
    EXPECT_EQ(b[k++], 15);
    const int plumas[15] = {1, 1, 2, 1, 2, 3, 3, 3, 3, 4, 1, 1, 1, 1, 3};
    for (int c = 0; c < 15; c++, k += 24) {
        SCOPED_TRACE(c);
        EXPECT_EQ(b[k + 20], plumas[c]);
        EXPECT_GE((unsigned char)b[k + 21], 1);
        EXPECT_LE((unsigned char)b[k + 21], 250);
        EXPECT_EQ(b.substr(k + 22, 2), std::string(2, '\0'));
    }
    EXPECT_EQ(b.substr(k), "FIN" + std::string(256, ' '));

    std::string relevo(256, ' ');
    relevo[0] = '9';
    relevo.replace(9, 3, "D12");
    relevo.replace(12, 31, "/usr/VELK/PROGRAMA/BELMARO2.CMP");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/NEXT.TMP")), relevo);

    // the next start: pending, kept with the flag clear, deleted with it
    EXPECT_EQ(pln_vuelve_de_planos_de_vigas(0), 1);
    EXPECT_TRUE(hay_lista());
    EXPECT_EQ(pln_vuelve_de_planos_de_vigas(1), 1);
    EXPECT_FALSE(hay_lista());
}

// Refused before anything is written, each with one message, and the
// program goes on: a job path past 256 characters, a frame divisor of 300, a
// group past the job, a device that is neither a DXF file nor a printer.  A
// list cut before its end mark is not pending: deleted, said.
TEST_F(ListaPlanosVigas, RechazosSinLista)
{
    setenv("SI_BASIC", "1", 1);
    const std::string larga = "/OBRAS/" + std::string(260, 'X') + ".DAT";
    const struct {
        const char *caso;
        std::function<void()> prepara;
    } casos[] = {
        {"ruta", [&] { obra_.nombre = (char *)larga.c_str(); }},
        {"escala", [&] { planos_[3].u.pl_vigas.divEscala = 300; }},
        {"grupo", [&] { planos_[3].u.pl_vigas.final = 4; }},
        {"periferico", [&] { perifericos_[1].tipo = 7; }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        const plano_t guardado = planos_[3];
        const periferico_t p1 = perifericos_[1];
        c.prepara();
        s_fin = -1;
        const std::vector<std::string> cajas =
            prueba_informes([&] { pln_imprime_planos_de_vigas(2, &obra_, &tipos_, &lista_perifericos_, fin_de_prueba); });
        EXPECT_EQ(cajas.size(), 1u);
        EXPECT_EQ(s_fin, -1);
        EXPECT_FALSE(hay_lista());
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/NEXT.TMP")));
        planos_[3] = guardado;
        perifericos_[1] = p1;
        obra_.nombre = (char *)"/OBRAS/EJ.DAT";
    }
    UnidadPrueba::escribe(unidad.en("usr/VELK/TEMPORAL/PLANVIGA.LST"), std::string("\0\0\1[   ]   SNS", 14));
    int16_t r = -1;
    const std::vector<std::string> cajas = prueba_informes([&] { r = pln_vuelve_de_planos_de_vigas(0); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_FALSE(hay_lista());
}

}   // namespace


// The scale change of one drawing: the names table row by row and the names
// it refuses, the divisors of each plan kind, the run's record while it
// lives, and the redraw of a floor plan of a job of two groups (the floor
// routine draws a rectangle of 4 x 3 m at the plan's scale): at 1:100 the
// plot file is half as wide as at 1:50 and the job's list holds 100; a
// routine that fails half-way keeps the old plot file and the old divisor.
#include "cambesc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "../../../output/tests/prueba_salidas.h"
#include "array.h"
#include "defplano.h"
#include "datmater.h"
#include "descapa.h"
#include "dibdpil.h"
#include "prueba_pilares_dibujo.h"
#include "dibcp.h"
#include "dlginfo.h"
#include "genusfon.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"
#include "obra.h"
#include "planos.h"
#include "prueba_fpl.h"
#include "prueba_grupos_obra.h"
#include "prueba_informes.h"
#include "prueba_perifericos.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

TEST(NombresEscalables, CadaFilaDeLaTablaYLosQueSeRechazan)
{
    const struct {
        const char *nombre;
        BOOL tomado;
        int32_t tipo;
        uint16_t plano, numero, pieza;
        BOOL porPlanta;
    } casos[] = {
        {"PL01GR02", CIERTO, PLANO_PLANTA, 1, 2, 0, FALSO},
        {"pl03gr00", CIERTO, PLANO_PLANTA, 3, 0, 0, FALSO},
        {"RE02GR01", CIERTO, PLANO_REPLANTEO, 2, 1, 0, FALSO},
        {"RE01PL03", CIERTO, PLANO_REPLANTEO, 1, 3, 0, CIERTO},
        {"CARCIM04", CIERTO, CARGAS_CIMENTACION, 4, 0, 0, FALSO},
        {"ALM01012", CIERTO, PLANO_ALZADO_MUROS, 1, 12, 0, FALSO},
        {"AMS02003", CIERTO, PLANO_ALZADO_MUROS, 2, 3, 0, FALSO},
        {"P0102001", CIERTO, DESPIECE_PILARES, 1, 2, 1, FALSO},
        // refused: a field past its width, one short, something after, a
        // load plan's "PL" of three numbers, a column table, plan 0, no form
        {"P0102001X", FALSO, 0, 0, 0, 0, FALSO},
        {"PL1GR02", FALSO, 0, 0, 0, 0, FALSO},
        {"PL01GR02X", FALSO, 0, 0, 0, 0, FALSO},
        {"PL0100003", FALSO, 0, 0, 0, 0, FALSO},
        {"PILMED01", FALSO, 0, 0, 0, 0, FALSO},
        {"PL00GR01", FALSO, 0, 0, 0, 0, FALSO},
        {"RE01XX02", FALSO, 0, 0, 0, 0, FALSO},
        {"CARCIM4", FALSO, 0, 0, 0, 0, FALSO},
        {"N0100000", FALSO, 0, 0, 0, 0, FALSO},
        {"", FALSO, 0, 0, 0, 0, FALSO},
    };
    for (const auto &c : casos) {
        cambesc_nombre_t n;
        EXPECT_EQ(cambesc_lee_nombre(c.nombre, &n), c.tomado) << c.nombre;
        if (!c.tomado) continue;
        EXPECT_EQ(n.tipo, c.tipo) << c.nombre;
        EXPECT_EQ(n.plano, c.plano) << c.nombre;
        EXPECT_EQ(n.numero, c.numero) << c.nombre;
        EXPECT_EQ(n.pieza, c.pieza) << c.nombre;
        EXPECT_EQ(n.porPlanta, c.porPlanta) << c.nombre;
    }
    // numbers the job of 2 groups, 3 floors and 5 columns lacks
    obra_t o = {};
    o.numPilares = 5;
    const struct {
        const char *nombre;
        BOOL enObra;
    } obra[] = {{"PL01GR02", CIERTO}, {"PL01GR03", FALSO}, {"RE01PL03", CIERTO}, {"RE01PL04", FALSO},
                {"RE01PL00", FALSO},  {"P0103004", CIERTO}, {"P0103005", FALSO}, {"P0104000", FALSO}};
    for (const auto &c : obra) {
        cambesc_nombre_t n;
        ASSERT_TRUE(cambesc_lee_nombre(c.nombre, &n)) << c.nombre;
        EXPECT_EQ(cambesc_nombre_en_obra(&n, &o, 2, 3), c.enObra) << c.nombre;
    }
    // the base name of a plot-file path: either slash, the extension off;
    // a path with "..", a drive colon or a control character gives none
    const struct {
        const char *ruta, *base;
    } rutas[] = {{"\\OBRAS\\CASA.TMP\\PL01GR02.FPL", "PL01GR02"}, {"/a/b/RE01PL03.fpl", "RE01PL03"},
                 {"PL01GR02", "PL01GR02"},  {"../PL01GR02", ""},  {"C:PL01GR02.FPL", ""},
                 {"\\X\\PL01GR02\t.FPL", ""}, {"\\X\\.FPL", ""},   {"\\X\\NUEVENOMB.FPL", ""}};
    for (const auto &r : rutas) {
        char b[16];
        EXPECT_EQ(cambesc_base_de_ruta(r.ruta, b, sizeof b), r.base[0] != '\0') << r.ruta;
        EXPECT_STREQ(b, r.base) << r.ruta;
    }
}

TEST(DivisoresEscala, UnoPorTipoYDosEnElDespieceDePilares)
{
    const int32_t tipos[] = {PLANO_PLANTA, PLANO_REPLANTEO, CARGAS_CIMENTACION, PLANO_ALZADO_MUROS, DESPIECE_PILARES};
    for (int32_t tipo : tipos) {
        plano_t p = {};
        p.tipo = tipo;
        ASSERT_TRUE(cambesc_pon_divisores(&p, 75, 20)) << tipo;
        int32_t a = 0, b = 0;
        ASSERT_TRUE(cambesc_divisores(&p, &a, &b));
        EXPECT_EQ(a, 75) << tipo;
        EXPECT_EQ(b, tipo == DESPIECE_PILARES ? 20 : 0) << tipo;
        // outside 1..9999 nothing is stored: either divisor of the column details
        for (const auto &d : std::vector<std::pair<int32_t, int32_t>>{{0, 20}, {10000, 20}, {-5, 20}, {50, 0}}) {
            const BOOL puesto = cambesc_pon_divisores(&p, d.first, d.second);
            EXPECT_EQ(puesto, tipo != DESPIECE_PILARES && d.first >= 1 && d.first <= 9999) << tipo << " " << d.first;
            if (!puesto) {
                cambesc_divisores(&p, &a, &b);
                EXPECT_EQ(a, 75);
            }
        }
    }
    plano_t otro = {};
    otro.tipo = PLANO_VIGAS;
    EXPECT_FALSE(cambesc_pon_divisores(&otro, 50, 50));
}

// Whether a composition's drawings can be rescaled: kinds 3 and 14; a record
// freed (the composition freed it before the run's records) answers 0 at
// every slot and is not read.
class DatosCambioEscala : public PruebaCatalogo {
protected:
    DatosCambioEscala() : PruebaCatalogo(2400, {{1873, "No se puede cambiar la escala de este dibujo"}}) {}
};

TEST_F(DatosCambioEscala, SoloMientrasViveLaCorrida)
{
    EXPECT_EQ(cambesc_hay_dibujos_escalables(NULL), 0);
    for (const auto &c : std::vector<std::pair<int32_t, int16_t>>{{PRG_TRABEX, 1},
                                                                  {PRG_TRABEX_PLANTAS, 1},
                                                                  {PRG_TRABEX_ENVOLVENTES, 0},
                                                                  {PRG_TRABEX_ETIQUETAS, 0},
                                                                  {PRG_BOLTRA, 0}}) {
        cambesc_datos_t *d =
            cambesc_crea_datos_para_cambio_escala(NULL, NULL, NULL, 0, 0, NULL, "", NULL, NULL, c.first, NULL, "");
        EXPECT_EQ(cambesc_hay_dibujos_escalables(d), c.second) << c.first;
        cambesc_libera_datos_para_cambio_escala(d);
        EXPECT_EQ(cambesc_hay_dibujos_escalables(d), 0) << "freed";
        cambesc_libera_datos_para_cambio_escala(d);   // twice: nothing
    }
    cambesc_datos_t *d =
        cambesc_crea_datos_para_cambio_escala(NULL, NULL, NULL, 0, 0, NULL, "", NULL, NULL, PRG_TRABEX, NULL, "");
    cambesc_libera_datos_para_cambio_escala(d);
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(nombres, "PL01GR01.FPL");
    int32_t div = 100;
    int16_t r = -1;
    const std::vector<std::string> cajas = prueba_informes([&] { r = cambesc_cambia_escala_dibujo(nombres, d, &div, NULL); });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_EQ(arr_GetNumElementos(nombres), 1u) << "the name stays";
    arr_Destruir(nombres);
}

// The floor routine of the job's program: a rectangle of 4 x 3 m at the
// plan's scale; when s_falla, a line drawn and then a failure.
bool s_falla = false;
void sin_nada(void) {}
int16_t planta_de_prueba(const char *nombre, obra_t *obra, int16_t, int16_t, defplano_planta_t *, double div, int16_t,
                         int16_t, BYTE)
{
    char ruta[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, nombre, obra, ruta);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    if (s == NULL) return 0;
    vplan_define_capa(s, 1, "Vigas", 1, 7, 0, 0);
    vplan_pon_capa(s, 1);
    const double x[] = {0, 4, 4, 0, 0}, y[] = {0, 0, 3, 3, 0};
    for (int i = 0; i < (s_falla ? 1 : 4); i++) vplan_linea(s, x[i] / div, y[i] / div, x[i + 1] / div, y[i + 1] / div);
    vplan_cierra_salida(s);
    return s_falla ? 0 : 1;
}

class CambioEscala : public PruebaCatalogo {
protected:
    CambioEscala() : PruebaCatalogo(2400, {{1873, "No se puede cambiar la escala de este dibujo"}}) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        escribe_fuentes_simples(unidad);
        prueba_instala_perifericos(unidad);
        perfil_ = prueba_perfil_impresoras(unidad);
        setenv("VELK_IMPRESORAS", perfil_.c_str(), 1);
        for (const char *c : {"usr/VELK/TEMPORAL", "usr/VELK/PLANOS", "OBRAS/CASA.TMP", "OBRAS/CASA.DAT"})
            std::filesystem::create_directories(unidad.en(c));
        lista_planos_planta_t tipos = {};
        defplano_lista_defecto(&tipos);
        ASSERT_TRUE(defplano_graba_planta(&tipos));
        defplano_libera_planta(&tipos);
        obra.con_estructura = CIERTO;   // the run's counts are the record's: 2 groups of 1 and 2 floors
        obra.nombre = cad_duplica("/OBRAS/CASA.Q8E");
        obra.normaHorm = 1;
        fnc = dibcp_crea_fnc_planos(&obra, planta_de_prueba, NULL, NULL, sin_nada, sin_nada);
        ASSERT_NE(fnc, nullptr);
        // the job's list: one floor plan of groups 1 and 2 at 1:50 on device 0
        tipo_plano_t t = {};
        t.numero = 2;
        t.lista = static_cast<plano_t *>(mem_calloc(2, sizeof(plano_t)));
        t.lista[0].tipo = PLANO_PLANTA;
        tpl_plano_por_defecto(&t.lista[0], 1);
        t.lista[0].dibujar = CIERTO;
        t.lista[0].u.pl_planta.inicial = 1;
        t.lista[0].u.pl_planta.final = 2;
        t.lista[0].u.pl_planta.divEscala = 50;
        // and a setting-out plan of group 1, plan 2 of the floor plans' count
        t.lista[1].tipo = PLANO_REPLANTEO;
        tpl_plano_por_defecto(&t.lista[1], 1);
        t.lista[1].dibujar = CIERTO;
        t.lista[1].u.pl_replanteo.por_grupo = CIERTO;
        t.lista[1].u.pl_replanteo.primero = t.lista[1].u.pl_replanteo.ultimo = 1;
        t.lista[1].u.pl_replanteo.divEscala = 50;
        t.numCajetines = 1;
        t.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(1, sizeof(cajetin_plano_t)));
        t.listaCaj[0] = cajetin_plano_t{0, CAJ_NINGUNO, 0, 0, ""};
        ASSERT_TRUE(tpl_graba_tipo_plano(NULL, CARPETA, fncplano_sufijo_lista(fnc), &t));
        tpl_libera_tipo_plano(&t);
        // the drawing of group 1 as the run drew it
        s_falla = false;
        ASSERT_EQ(planta_de_prueba("PL01GR01", &obra, 1, 1, NULL, 50, 0, 0, 0), 1);
        pil_nombre_fichero_fpl(NULL, NULL, "PL01GR01", &obra, ruta);
        porGrupo[0] = 1, porGrupo[1] = 2;
        datos = cambesc_crea_datos_para_cambio_escala(fnc, NULL, &obra, 2, 3, porGrupo, "Casa", NULL, NULL,
                                                      PRG_TRABEX, NULL, CARPETA);
    }
    void TearDown() override
    {
        cambesc_libera_datos_para_cambio_escala(datos);
        fncplano_libera(fnc);
        cad_libera(obra.nombre);
        obra.nombre = NULL;
        unsetenv("VELK_IMPRESORAS");
        PruebaCatalogo::TearDown();
    }
    static double ancho(const char *ruta)
    {
        const prueba_fpl_t f = prueba_lee_fpl(ruta);
        double a = 1e9, b = -1e9;
        for (const auto &l : f.lineas) a = std::min({a, l[0], l[2]}), b = std::max({b, l[0], l[2]});
        return b - a;
    }
    int32_t divisor_de_la_lista(int32_t entrada = 0)
    {
        tipo_plano_t t = {};
        uint16_t c = 0, r = 0;
        tpl_error_t e = {};
        lista_planos_planta_t tipos = {};
        defplano_lee_planta(&tipos);
        EXPECT_TRUE(tpl_lee_tipo_plano(NULL, CARPETA, fncplano_sufijo_lista(fnc), &t, 3, tipos.numero, 2, 3, &c, &r, 1,
                                       &e));
        int32_t d = -1;
        if (entrada < t.numero) cambesc_divisores(&t.lista[entrada], &d, NULL);
        tpl_libera_tipo_plano(&t);
        defplano_libera_planta(&tipos);
        return d;
    }
    int16_t cambia(int32_t div, array_t *nombres, std::vector<std::string> *cajas)
    {
        int16_t r = -1;
        *cajas = prueba_informes([&] { r = cambesc_cambia_escala_dibujo(nombres, datos, &div, NULL); });
        return r;
    }

    static constexpr const char *CARPETA = "/OBRAS/CASA.DAT";
    std::string perfil_;
    obra_t obra{};
    fncPlanos *fnc = nullptr;
    cambesc_datos_t *datos = nullptr;
    int16_t porGrupo[2] = {};
    char ruta[VELK_MAX_PATH] = "";
};

TEST_F(CambioEscala, LaPlantaSeRedibujaALaNuevaEscala)
{
    EXPECT_NEAR(ancho(ruta), 4.0 / 50, 1e-6);
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(nombres, ruta);
    std::vector<std::string> cajas;
    ASSERT_EQ(cambia(100, nombres, &cajas), 1) << (cajas.empty() ? "" : cajas[0]);
    EXPECT_NEAR(ancho(ruta), 4.0 / 100, 1e-6) << "the extents scale by 50/100";
    EXPECT_EQ(divisor_de_la_lista(), 100);
    ASSERT_GE(arr_GetNumElementos(nombres), 1u) << "the plot files the rebuild wrote";
    EXPECT_NE(std::string(arr_GetCADENA(nombres, 0)).find("PL01GR01"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(std::string(unidad.en("OBRAS/CASA.TMP/PL01GR01.FPL.ANT"))));
    arr_Destruir(nombres);
}

// A builder that fails half-way: the old plot file and the old divisor stay.
// The setting-out sheet of group 1 ("RE02GR01"), plan 2 of the floor plans'
// count: drawn again at 1:100 over the floor routine's 4 m, its own entry
// takes the divisor, the floor plan keeps 50.
TEST_F(CambioEscala, ElReplanteoPorGrupoSeRedibujaYSoloElCambia)
{
    char re[VELK_MAX_PATH];
    pil_nombre_fichero_fpl(NULL, NULL, "RE02GR01", &obra, re);
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(nombres, re);
    std::vector<std::string> cajas;
    const int16_t r = cambia(100, nombres, &cajas);
    std::string dichas;
    for (const std::string &c : cajas) dichas += c + "\n";
    ASSERT_EQ(r, 1) << dichas;
    EXPECT_EQ(divisor_de_la_lista(1), 100);
    EXPECT_EQ(divisor_de_la_lista(0), 50);
    ASSERT_TRUE(std::filesystem::exists(unidad.en("OBRAS/CASA.TMP/RE02GR01.FPL")));
    EXPECT_NEAR(ancho(re), 4.0 / 100, 0.01) << "the floor's rectangle at 1:100 (with the sheet's marks)";
    arr_Destruir(nombres);
}

TEST_F(CambioEscala, UnConstructorQueFallaConservaElDibujoYLaEscala)
{
    const std::string antes = UnidadPrueba::lee(unidad.en("OBRAS/CASA.TMP/PL01GR01.FPL"));
    ASSERT_FALSE(antes.empty());
    s_falla = true;
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(nombres, ruta);
    std::vector<std::string> cajas;
    EXPECT_EQ(cambia(200, nombres, &cajas), 0);
    s_falla = false;
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/CASA.TMP/PL01GR01.FPL")), antes);
    EXPECT_EQ(divisor_de_la_lista(), 50);
    bool dicho = false;
    for (const std::string &c : cajas) dicho = dicho || c.find("se conserva el anterior") != std::string::npos;
    EXPECT_TRUE(dicho);
    arr_Destruir(nombres);
    // a name the job lacks (group 3) and a refused form change nothing
    for (const char *n : {"\\OBRAS\\CASA.TMP\\PL01GR03.FPL", "\\OBRAS\\CASA.TMP\\PL1GR02.FPL"}) {
        array_t *otro = arr_Crear(0, elem_CADENA, 0);
        arr_AnyadirCADENA(otro, n);
        EXPECT_EQ(cambia(100, otro, &cajas), 0) << n;
        EXPECT_EQ(cajas.size(), 1u) << n;
        EXPECT_EQ(arr_GetNumElementos(otro), 1u) << n;
        arr_Destruir(otro);
    }
    EXPECT_EQ(divisor_de_la_lista(), 50);
}

// A plan kind whose builder the running table lacks (this version's
// wall-elevation sheets; the foundation-load sheet's slot emptied) is not drawn again: one
// message, 0, its plot file as it was, nothing set aside, the name left.
TEST_F(CambioEscala, UnTipoSinConstructorNoSeRedibuja)
{
    fnc->fncPilares->pil_cargcim_cargas_a_cimentacion = NULL;
    fnc->fncPlantas->pln_plano_alzado_muros = NULL;
    for (const char *base : {"CARCIM01", "ALM01001", "AMS02003"}) {
        char r[VELK_MAX_PATH];
        pil_nombre_fichero_fpl(NULL, NULL, base, &obra, r);
        ASSERT_NE(r[0], '\0') << base;
        const std::string antes = "el dibujo de " + std::string(base);
        UnidadPrueba::escribe(unidad.en(std::string("OBRAS/CASA.TMP/") + base + ".FPL"), antes);
        array_t *nombres = arr_Crear(0, elem_CADENA, 0);
        arr_AnyadirCADENA(nombres, r);
        std::vector<std::string> cajas;
        EXPECT_EQ(cambia(100, nombres, &cajas), 0) << base;
        ASSERT_EQ(cajas.size(), 1u) << base;
        EXPECT_NE(cajas[0].find(std::string(base) + " no se puede dibujar de nuevo"), std::string::npos) << cajas[0];
        EXPECT_EQ(UnidadPrueba::lee(unidad.en(std::string("OBRAS/CASA.TMP/") + base + ".FPL")), antes) << base;
        EXPECT_FALSE(std::filesystem::exists(unidad.en(std::string("OBRAS/CASA.TMP/") + base + ".FPL.ANT")));
        EXPECT_EQ(arr_GetNumElementos(nombres), 1u) << base;
        arr_Destruir(nombres);
    }
    EXPECT_EQ(divisor_de_la_lista(), 50);
}

// The column details of a job with designed columns (four groups of one
// floor, P1..P5): plan 1 of floors 1 to 4 drawn at 1:20 across and 1:25
// along; the drawing of P1=P4 on floor 4 ("P0104001") redrawn at 1:40 and
// 1:50 through the real detail sheets.
class CambioEscalaDespiece : public CambioEscala {
protected:
    void SetUp() override
    {
        CambioEscala::SetUp();
        // the installed configuration: the codes the job's materials are read from
        std::error_code ec;
        const std::filesystem::path dst = unidad.en("usr/VELK/CONFIG");
        std::filesystem::create_directories(dst, ec);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG", dst,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing,
                              ec);
        conf_lee_internacional(NULL);
        internacional = Internacional;
        Internacional.idioma = 1;
        dmater_libera();
        cambesc_libera_datos_para_cambio_escala(datos);
        datos = nullptr;
        char *nombre = obra.nombre;
        obra.nombre = NULL;
        obra_crea(&obra, CIERTO, FALSO);
        capa_registra_servicios();
        prueba_pilares_dibujo(&obra);
        obra.nombre = nombre;
        obra.con_estructura = CIERTO;
        obra.normaHorm = 1;
        conResultados = true;
        tipo_plano_t t = {};
        t.numero = 1;
        t.lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
        t.lista[0].tipo = DESPIECE_PILARES;
        tpl_plano_por_defecto(&t.lista[0], 1);
        t.lista[0].dibujar = CIERTO;
        desp_pil_t &d = t.lista[0].u.desp_pil;
        d.dibujar = DESPPIL_AMBOS;
        d.inicial = 1;
        d.final = 4;
        d.divEscalaH = 20;
        d.divEscalaV = 25;
        t.numCajetines = 1;
        t.listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(1, sizeof(cajetin_plano_t)));
        t.listaCaj[0] = cajetin_plano_t{0, CAJ_NINGUNO, 0, 0, ""};
        ASSERT_TRUE(tpl_graba_tipo_plano(NULL, CARPETA, fncplano_sufijo_lista(fnc), &t));
        // the sheets as the run drew them
        FILE *l = std::tmpfile();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(pil_despiece_de_pilares(NULL, NULL, &obra, 1, l, 0, &d, &t.listaCaj[0], NULL, NULL, NULL, NULL, NULL,
                                          0, 1, BATCH_COMPONER, NULL),
                  1);
        std::fclose(l);
        tpl_libera_tipo_plano(&t);
        pil_nombre_fichero_fpl(NULL, NULL, "P0104001", &obra, detalle);
        datos = cambesc_crea_datos_para_cambio_escala(fnc, NULL, &obra, (int16_t)obra.numGrupos,
                                                      (int16_t)obra.numPlantas, porGrupo4, "Casa", NULL, NULL,
                                                      PRG_TRABEX, NULL, CARPETA);
    }
    void TearDown() override
    {
        if (conResultados) obra_libera_resultados_pilares_y_pantallas(&obra);
        char *nombre = obra.nombre;
        obra.nombre = NULL;
        obra_libera(&obra);
        obra = obra_t{};
        obra.nombre = nombre;
        dmater_libera();
        Internacional = internacional;
        CambioEscala::TearDown();
    }
    // The plan's two divisors as the job's list holds them.
    std::pair<int32_t, int32_t> divisores()
    {
        tipo_plano_t t = {};
        uint16_t c = 0, r = 0;
        tpl_error_t e = {};
        lista_planos_planta_t tipos = {};
        defplano_lee_planta(&tipos);
        EXPECT_TRUE(tpl_lee_tipo_plano(NULL, CARPETA, fncplano_sufijo_lista(fnc), &t, 3, tipos.numero,
                                       (int16_t)obra.numGrupos, (int16_t)obra.numPlantas, &c, &r, 1, &e));
        int32_t a = -1, b = -1;
        if (t.numero > 0) cambesc_divisores(&t.lista[0], &a, &b);
        tpl_libera_tipo_plano(&t);
        defplano_libera_planta(&tipos);
        return {a, b};
    }
    // The plan of the job's list changed to end on floor ultima.
    void pon_ultima_planta(int16_t ultima)
    {
        tipo_plano_t t = {};
        uint16_t c = 0, r = 0;
        tpl_error_t e = {};
        lista_planos_planta_t tipos = {};
        defplano_lee_planta(&tipos);
        ASSERT_TRUE(tpl_lee_tipo_plano(NULL, CARPETA, fncplano_sufijo_lista(fnc), &t, 3, tipos.numero,
                                       (int16_t)obra.numGrupos, (int16_t)obra.numPlantas, &c, &r, 1, &e));
        ASSERT_GT(t.numero, 0);
        t.lista[0].u.desp_pil.final = ultima;
        EXPECT_TRUE(tpl_graba_tipo_plano(NULL, CARPETA, fncplano_sufijo_lista(fnc), &t));
        tpl_libera_tipo_plano(&t);
        defplano_libera_planta(&tipos);
    }
    // The spread across of the section's bars (drawn at the horizontal divisor).
    static double barras(const char *ruta)
    {
        const prueba_fpl_t f = prueba_lee_fpl(ruta);
        double a = 1e9, b = -1e9;
        for (const auto &c : f.circulos) a = std::min(a, c[0]), b = std::max(b, c[0]);
        return f.circulos.empty() ? 0.0 : b - a;
    }
    int16_t porGrupo4[4] = {1, 1, 1, 1};
    char detalle[VELK_MAX_PATH] = "";
    bool conResultados = false;
    internacional_t internacional{};
};

TEST_F(CambioEscalaDespiece, LosDosDivisoresYElDibujoALaNuevaEscala)
{
    EXPECT_EQ(divisores(), std::make_pair(20, 25));
    const double antes = barras(detalle);
    ASSERT_GT(antes, 0.0) << detalle;
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(nombres, detalle);
    int32_t d1 = 40, d2 = 50;
    std::vector<std::string> cajas;
    int16_t r = -1;
    cajas = prueba_informes([&] { r = cambesc_cambia_escala_dibujo(nombres, datos, &d1, &d2); });
    std::string dichas;
    for (const std::string &c : cajas) dichas += c + "\n";
    ASSERT_EQ(r, 1) << dichas;
    EXPECT_EQ(d1, 40);
    EXPECT_EQ(d2, 50);
    EXPECT_NEAR(barras(detalle), antes * 20.0 / 40.0, 1e-6) << "the bars' spread by 20/40";
    EXPECT_EQ(divisores(), std::make_pair(40, 50)) << "both divisors in the list";
    int32_t k = -1;
    EXPECT_TRUE(arr_ExisteCADENA(nombres, detalle, &k)) << "the drawing's plot file for the re-placing";
    EXPECT_FALSE(std::filesystem::exists(std::string(unidad.en("OBRAS/CASA.TMP/P0104001.FPL.ANT"))));
    arr_Destruir(nombres);
}

// The detail sheets do not draw the drawing again (its plan now ends on
// floor 3, so floor 4's detail is not among them): the detail keeps its old
// plot file and the list both old divisors.
TEST_F(CambioEscalaDespiece, UnDespieceQueNoLoRedibujaConservaDibujoYDivisores)
{
    const std::string antes = UnidadPrueba::lee(unidad.en("OBRAS/CASA.TMP/P0104001.FPL"));
    ASSERT_FALSE(antes.empty());
    ASSERT_NO_FATAL_FAILURE(pon_ultima_planta(3));
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(nombres, detalle);
    int32_t d1 = 40, d2 = 50;
    std::vector<std::string> cajas;
    int16_t r = -1;
    cajas = prueba_informes([&] { r = cambesc_cambia_escala_dibujo(nombres, datos, &d1, &d2); });
    std::string dichas;
    for (const std::string &c : cajas) dichas += c + "\n";
    EXPECT_EQ(r, 0) << dichas;
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/CASA.TMP/P0104001.FPL")), antes);
    EXPECT_EQ(divisores(), std::make_pair(20, 25));
    EXPECT_NE(dichas.find("se conserva el anterior"), std::string::npos) << dichas;
    arr_Destruir(nombres);
}

}   // namespace

namespace {

TEST(CampoEscala, SoloEnterosDe1A9999)
{
    const struct {
        const char *texto;
        int32_t esperado;
    } casos[] = {{"250", 250}, {" 75 ", 75}, {"1", 1},     {"9999", 9999}, {"250.7", 40}, {"600.5", 40},
                 {"0", 40},    {"10000", 40}, {"abc", 40}, {"1e3", 40},    {"", 40},      {"-5", 40}};
    for (const auto &c : casos) EXPECT_EQ(dgcambes_lee_divisor(c.texto, 40), c.esperado) << c.texto;
}

// The scale dialog on a floor plan entry (one divisor: the second field
// hidden) and on a column details entry (both): refused values show the
// kept one again, an acceptance with a field not read stays open, and the
// entry gets its divisors only when accepted.
class DialogoEscala : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    pantalla_planta_t pantalla{};
    GuionPrueba guion;
    decltype(Internacional.idioma) idioma_ = 0;
    void SetUp() override
    {
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        prueba_instala_fuentes(unidad.actual());
        unsetenv(CONF_VELKTEST);
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        guion.instala(bucle_GetVentanaPrincipal());
    }
    void TearDown() override
    {
        guion.quita();
        pantalla_planta_cierra(&pantalla);
        gen_Termina();
        Internacional.idioma = idioma_;
    }
    static qdlog D() { return dlg_GetDlogPtr(); }
    static bool en() { return D() != nullptr && D()->id == DGCAMBES_DIALOGO; }
    void teclea(int16_t id, const char *t, std::vector<std::string> *vistos, bool dejar = true)
    {
        std::string s = t;
        guion.paso([=] {
            if (!en()) return;
            qitem it = dlg_GetItem(D(), id);
            dlg_SetTextoItem(D(), it, s.c_str());
            if (dejar) it->func(D(), it, nullptr);
            vistos->push_back(dlg_GetTextoItem(it));
        });
    }
    void acepta()
    {
        guion.paso([] {
            if (en()) GuionPrueba::clic_id(0);
        });
    }
    void cancela()
    {
        guion.paso([] {
            if (en()) dlg_TerminaDlog(0);
        });
    }
};

TEST_F(DialogoEscala, UnaEscalaDePlantaYDosDeDespiece)
{
    plano_t p[2] = {};
    p[0].tipo = PLANO_PLANTA;
    p[0].u.pl_planta.divEscala = 50;
    p[1].tipo = DESPIECE_PILARES;
    p[1].u.desp_pil.divEscalaH = 50;
    p[1].u.desp_pil.divEscalaV = 20;
    tipo_plano_t t = {};
    t.numero = 2;
    t.lista = p;
    std::vector<std::string> vistos;
    bool oculto = false;
    guion.paso([&] { oculto = en() && !dlg_ItemVisible(dlg_GetItem(D(), 8)) && !dlg_ItemVisible(dlg_GetItem(D(), 4)); });
    teclea(7, "600.5", &vistos);
    teclea(7, "abc", &vistos);
    teclea(7, "250", &vistos);
    acepta();
    int32_t d1 = 0, d2 = 0;
    EXPECT_EQ(dgcambes_pide_escala(0, &t, &d1, &d2), 1);
    EXPECT_TRUE(oculto) << "one divisor: the second hidden";
    EXPECT_EQ(vistos, (std::vector<std::string>{"50", "50", "250"}));
    EXPECT_EQ(p[0].u.pl_planta.divEscala, 250);
    EXPECT_EQ(d1, 250);

    // the column details: the second field given "0" (refused), then a
    // text typed and not left: the acceptance stays open; cancelled
    vistos.clear();
    teclea(8, "0", &vistos);
    teclea(8, "x", &vistos, false);
    acepta();
    bool abierto = false;
    guion.paso([&] { abierto = en(); });
    cancela();
    d1 = d2 = 0;
    EXPECT_EQ(dgcambes_pide_escala(1, &t, &d1, &d2), 0);
    EXPECT_TRUE(abierto) << "an acceptance with a field not read keeps the dialog open";
    EXPECT_EQ(vistos, (std::vector<std::string>{"20", "x"}));
    EXPECT_EQ(p[1].u.desp_pil.divEscalaH, 50);
    EXPECT_EQ(p[1].u.desp_pil.divEscalaV, 20);

    // given by the caller: no dialog, both stored; a divisor out of range nothing
    d1 = 80, d2 = 30;
    EXPECT_EQ(dgcambes_pide_escala(1, &t, &d1, &d2), 1);
    EXPECT_EQ(p[1].u.desp_pil.divEscalaH, 80);
    EXPECT_EQ(p[1].u.desp_pil.divEscalaV, 30);
    d1 = 80, d2 = 10000;
    EXPECT_EQ(dgcambes_pide_escala(1, &t, &d1, &d2), 0);
    EXPECT_EQ(p[1].u.desp_pil.divEscalaV, 30);
    EXPECT_EQ(dgcambes_pide_escala(1, &t, NULL, &d2), 0) << "the second divisor only with the first";
}

}   // namespace

// Tests of the hand-over to the calculation steps and the suite's other
// programs on the test job: the files each target leaves for the launcher,
// the refusals that leave nothing, and the foundations command.
#include "opetras.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <gtest/gtest.h>

#include "dgmef2d.h"
#include "entpil.h"

#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "confgce.h"
#include "entestad.h"
#include "listas.h"
#include "opecalc.h"
#include "opdp.h"
#include "selo.h"
#include "obrafich.h"
#include "datosobr.h"
#include "bigpilar.h"
#include "opecg.h"
#include "panyo.h"
#include "datosobr.h"
#include "fichplan.h"
#include "obrapath.h"
#include "fin.h"
#include "leeplant.h"
#include "nexttmp.h"
#include "obra.h"
#include "opciones.h"
#include "ope.h"
#include "param.h"
#include "plantesp.h"
#include "planta.h"
#include "plat_unidad.h"
#include "progvar.h"
#include "iniu.h"
#include "prueba_floorprog.h"
#include "prueba_resultados.h"
#include "prueba_ejemplo_calculado.h"
#include "datcalc.h"
#include "convers.h"
#include "velkfrnt.h"
#include "dgedpil.h"
#include "dgesfpil.h"
#include "dlgscrol.h"
#include "pilares.h"
#include "recurgen.h"
#include "prueba_floorprog_obra.h"
#include "prueba_obra.h"
#include "prueba_dep.h"
#include "pantmef_falso.h"
#include "cpant.h"
#include "geoobra.h"
#include "obracond.h"
#include "pantuni.h"
#include "escalas.h"
#include "refmens.h"
#include "plat_dibujo.h"
#include "bucledlg.h"
#include "primitiv.h"
#include <cmath>
#include "velkspy.h"
#include "obragrup.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_trabex.h"
#include "textuni.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"
#include "undoredo.h"
#include "velkprof.h"
#include "viga.h"
#include "vigfich.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";

std::vector<int> s_salidas;
std::vector<std::string> s_cajas;      // texts shown, in order
std::vector<bool> s_si;                // answers of the questions (no when none left)
BOOL caja(const char *texto, BOOL pregunta)
{
    s_cajas.push_back(texto);
    if (!pregunta || s_si.empty()) return FALSO;
    bool r = s_si.front();
    s_si.erase(s_si.begin());
    return r ? CIERTO : FALSO;
}
std::vector<std::string> cajas_de(const std::function<void()> &f)
{
    s_cajas.clear();
    f();
    return s_cajas;
}
void salida(int16_t codigo) { s_salidas.push_back(codigo); }

std::string lee(const char *ruta)
{
    std::string s;
    FILE *f = lc_fopen_si_existe(ruta, "rb");
    if (f == NULL) return "(no existe)";
    char buf[512];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    fclose(f);
    return s;
}

std::string clave(const char *c)
{
    char v[128] = "";
    prof_lee_cadena(PAR_SECCION_SPAWNER, c, "(ninguna)", v, sizeof v, PAR_SPAWNER_INI);
    return v;
}

std::string cfg(const std::vector<std::string> &p)
{
    std::string s = std::string(OPE_TRABEX) + "\r\n" + std::to_string(p.size()) + "\t\r\n";
    for (const std::string &l : p) s += l + "\r\n";
    return s;
}

// Starts as the launcher (number 3) or the suite's menu or by hand would.
void arranca(int como)
{
    const char *lanzador[] = {"trabex", PAR_FIRMA_LANZADOR, "3"};
    const char *menu[] = {"trabex", PAR_PALABRA_DEFECTO, "1"};
    const char *mano[] = {"trabex", "PRUEBA"};
    uni_lanzadoPorSuite = uni_lanzadoPorMenu = 0;
    if (como == 1)
        uni_lanzadoPorSuite = par_lanzado_por_spawner(3, const_cast<char **>(lanzador), PAR_FIRMA_LANZADOR) ? 1 : 0;
    else if (como == 2)
        uni_lanzadoPorMenu = par_lanzado_por_spawner_defecto(3, const_cast<char **>(menu)) ? 1 : 0;
    else
        par_lanzado_por_spawner(2, const_cast<char **>(mano), NULL);
}

class Traspaso : public PruebaObra {
protected:
    planta_uni_t *pl = nullptr;
    void SetUp() override
    {
        PruebaObra::SetUp();
        ASSERT_TRUE(prueba_fp_unidad_con_obra(unidad.en(""), OBRA));
        vdir_crea_directorios_de_fichero(PAR_PROGRAMA_CFG);
        vdir_crea_directorios_de_fichero(NT_FICHERO);
        uni_reinicia();
        ope_reinicia();
        ope_reinicia_traspaso();
        prueba_fp_reinicia();
        fin_entregado = FALSO;
        ASSERT_TRUE(uni_pon_nombre_obra("PRUEBA"));
        ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
        uni_registra_funciones_planta();
        mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
        ASSERT_NE(mainobra, nullptr);
        pl = ope_activa_grupo(1, 0, FALSO);
        ASSERT_NE(pl, nullptr);
        s_salidas.clear();
        ope_pon_salida(salida);
        ope_pon_caja(caja);
        s_cajas.clear();
        s_si.clear();
        ope_pon_pregunta([](uint16_t, uint16_t) -> int16_t { return OPE_GRABAR_TODOS; });
    }
    void TearDown() override
    {
        ope_reinicia_traspaso();
        ope_pon_pregunta(NULL);
        ope_reinicia();
        ple_termina();
        if (mainobra != NULL) obu_libera(mainobra);
        mainobra = NULL;
        // a switch to the column-entry mode took the floor mode down already
        if (progEje == PPILARES) {
            obra_crea(&vdefObra, CIERTO, FALSO);
        } else {
            fpl_libera_funciones_cambios_carga_planta();
            lpl_libera_funciones_cambios_lectura_planta();
        }
        arranca(0);
        uni_reinicia();
        fin_entregado = FALSO;
        obra_libera(&vdefObra);
        tu_cierra();
        PruebaObra::TearDown();
    }
    std::string next_esperado() const
    {
        char r[NT_BYTES + 1];
        snprintf(r, sizeof r, "%-62s%-40s%-154s", "7TOLMMENUD24/USR/VELK/PROGRAMA/TOLMAND.CMP", "TOLMAND", "PRUEBA");
        return std::string(r, NT_BYTES);
    }
};

struct Destino {
    const char *nombre;
    std::function<int16_t(planta_uni_t *)> pasa;
    std::vector<std::string> parametros;
    int16_t indicador;
    bool conF;
};

const std::vector<Destino> &destinos()
{
    static const std::vector<Destino> d = {
        {"calculo", [](planta_uni_t *p) { return ope_entrega_a_calculo(p); },
         {OPE_DRUMEL, "/U", "/G:1", "/N"}, 1, false},
        {"preproceso 0", [](planta_uni_t *p) { return ope_entrega_a_preproceso(p, 0); },
         {OPE_TAKRA, "/U", "/G:1", "/J:1"}, 2, false},
        {"preproceso 1", [](planta_uni_t *p) { return ope_entrega_a_preproceso(p, 1); },
         {OPE_TAKRA, "/U", "/G:1", "/I:1"}, 2, false},
        {"preproceso 2", [](planta_uni_t *p) { return ope_entrega_a_preproceso(p, 2); },
         {OPE_TAKRA, "/U", "/G:1", "/I"}, 2, false},
        {"posproceso /P", [](planta_uni_t *p) { return ope_pasa_a_posproceso(p, CIERTO); },
         {OPE_KIRVO, "/U", "/P", "/G:1"}, 2, false},
        {"posproceso /R", [](planta_uni_t *p) { return ope_pasa_a_posproceso(p, FALSO); },
         {OPE_KIRVO, "/U", "/R", "/G:1"}, 2, false},
        {"VESTRIN", [](planta_uni_t *p) { return ope_pasa_a_losas(1, p); }, {OPE_VESTRIN, "/U", "/G:1"}, 2, true},
        {"FOSKEL", [](planta_uni_t *p) { return ope_pasa_a_losas(0, p); }, {OPE_FOSKEL, "/U", "/G:1"}, 2, true},
        {"cimentacion", [](planta_uni_t *p) { return ope_pasa_a_programa(OPE_GRUNDEL, p, 0); },
         {OPE_GRUNDEL, OBRA, "/F:" PAR_FIRMA_LANZADOR, "/G:1"}, 3, true},
        {"cimentacion con opcion", [](planta_uni_t *p) { return ope_pasa_a_programa(OPE_GRUNDEL, p, 3); },
         {OPE_GRUNDEL, OBRA, "/F:" PAR_FIRMA_LANZADOR, "/G:1", "/O:2"}, 3, true},
    };
    return d;
}

TEST_F(Traspaso, CadaDestinoDejaSusFicherosYTerminaConCero)
{
    for (const Destino &d : destinos()) {
        SCOPED_TRACE(d.nombre);
        vdir_borra_fichero(PAR_PROGRAMA_CFG);
        vdir_borra_fichero(PAR_SPAWNER_INI);
        vdir_borra_fichero(NT_FICHERO);
        ope_entregado = 0;
        s_salidas.clear();
        arranca(1);
        s_cajas.clear();
        d.pasa(pl);
        EXPECT_EQ(s_cajas, std::vector<std::string>{});
        EXPECT_EQ(s_salidas, std::vector<int>{0});
        EXPECT_EQ(ope_entregado, d.indicador);
        EXPECT_TRUE(fin_entregado);
        EXPECT_EQ(lee(PAR_PROGRAMA_CFG), cfg(d.parametros));
        EXPECT_EQ(clave("P"), d.parametros[0]);
        EXPECT_EQ(clave("R"), OPE_TRABEX);
        EXPECT_EQ(clave("F"), d.conF ? PAR_FIRMA_LANZADOR : "(ninguna)");
        EXPECT_EQ(lee(NT_FICHERO), next_esperado());
    }
}

// Without the launcher spawner.ini and next.tmp are never written, the
// parameter file is; started from the suite's menu the job file goes with
// the menu's word.
TEST_F(Traspaso, SinElLanzadorSoloSeEscribeElFicheroDeParametros)
{
    arranca(0);
    ope_pasa_a_posproceso(pl, FALSO);
    EXPECT_EQ(s_salidas, std::vector<int>{0});
    EXPECT_EQ(lee(PAR_PROGRAMA_CFG), cfg({OPE_KIRVO, "/U", "/R", "/G:1"}));
    EXPECT_FALSE(vdir_existe_fichero(PAR_SPAWNER_INI));
    EXPECT_FALSE(vdir_existe_fichero(NT_FICHERO));

    arranca(2);
    ope_pasa_a_programa(OPE_GRUNDEL, pl, 0);
    EXPECT_EQ(lee(PAR_PROGRAMA_CFG),
              cfg({OPE_GRUNDEL, "\\USR\\VELK\\Q8W\\DATOS/PRUEBA.Q8E", "/F:" PAR_PALABRA_DEFECTO, "/G:1"}));
    EXPECT_FALSE(vdir_existe_fichero(NT_FICHERO));
}

// A floor that fails its check keeps the program in the floor mode with the
// target's message, and nothing is left for the launcher.
TEST_F(Traspaso, UnaPlantaQueNoPasaLaComprobacionNoDejaNada)
{
    struct Caso {
        const char *nombre;
        std::function<int16_t(planta_uni_t *)> pasa;
        uint16_t texto;
    };
    const Caso casos[] = {
        {"posproceso", [](planta_uni_t *p) { return ope_pasa_a_posproceso(p, CIERTO); }, 1474},
        {"losas", [](planta_uni_t *p) { return ope_pasa_a_losas(1, p); }, 1475},
        {"programa", [](planta_uni_t *p) { return ope_pasa_a_programa(OPE_GRUNDEL, p, 0); }, 1476},
    };
    arranca(1);
    // the first beam wider than any beam may be: the check reports it
    viga_t *vi = static_cast<viga_t *>(l_cabeza(pl_vigas(pl)));
    ASSERT_NE(vi, nullptr);
    vi_asigna_ancho_total(3.0, vi);
    unidad.pon("VELKTEST", "1");   // the check's box goes to the test-run log
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        pl_asigna_hayCambios(pl, 1);
        int16_t r = 0;
        std::vector<std::string> t = cajas_de([&] { r = c.pasa(pl); });
        EXPECT_EQ(r, -1);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0], msg_texto_actual(c.texto));
        EXPECT_TRUE(s_salidas.empty());
        EXPECT_EQ(ope_entregado, 0);
        EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
        EXPECT_FALSE(vdir_existe_fichero(PAR_SPAWNER_INI) && clave("P") != "?");
        EXPECT_FALSE(vdir_existe_fichero(NT_FICHERO));
    }
    unidad.quita("VELKTEST");
}

// A path or a job name that does not fit its field refuses the hand-over
// before anything is written; a file that cannot be written withdraws what
// was.
TEST_F(Traspaso, LoQueNoCabeOSeNoPuedeEscribirDejaElProgramaEnLaPlanta)
{
    arranca(1);
    std::string largo = "\\usr\\velk\\win32\\" + std::string(60, 'x') + ".exe";   // over 64 for spawner.ini
    const char *p[] = {largo.c_str(), "/U"};
    std::vector<std::string> t = cajas_de([&] { EXPECT_FALSE(ope_escribe_traspaso(largo.c_str(), 2, p, FALSO, 2)); });
    EXPECT_EQ(t.size(), 1u);
    EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
    EXPECT_FALSE(vdir_existe_fichero(PAR_SPAWNER_INI));

    const char *salto[] = {OPE_KIRVO, "/U\n/R"};
    cajas_de([&] { EXPECT_FALSE(ope_escribe_traspaso(OPE_KIRVO, 2, salto, FALSO, 2)); });
    EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));

    const char *seis[] = {OPE_KIRVO, "a", "b", "c", "d", "e"};
    cajas_de([&] { EXPECT_FALSE(ope_escribe_traspaso(OPE_KIRVO, 6, seis, FALSO, 2)); });
    EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
    EXPECT_EQ(ope_entregado, 0);

    // next.tmp cannot take the place of a folder of that name: the
    // parameter file and the launcher's next program are withdrawn
    std::filesystem::create_directories(unidad.en("usr/VELK/next.tmp/x"));
    ASSERT_TRUE(vdir_existe_fichero(NT_FICHERO));
    prueba_omite(4);   // the failed rename is also reported by the file layer
    t = cajas_de([&] { ope_pasa_a_posproceso(pl, CIERTO); });
    EXPECT_TRUE(s_salidas.empty());
    EXPECT_GE(t.size(), 1u);
    EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
    EXPECT_EQ(clave("P"), "?");
    EXPECT_EQ(ope_entregado, 0);
    EXPECT_FALSE(fin_entregado);
}

// Each crash-safe replacement of the hand-over, in order: the file's name,
// for spawner.ini the keys it then holds, and "+next" when the pass-over
// record was already there.
std::vector<std::string> s_sustituciones;
void anota_sustitucion(const char *temporal, const char *destino)
{
    std::string d = destino;
    d = d.substr(d.find_last_of("\\/") + 1);
    for (char &c : d) c = (char)tolower((unsigned char)c);
    std::string t = d;
    if (d == "spawner.ini") {
        const std::string contenido = lee(temporal);
        for (const char *k : {"P=", "R=", "F="})
            if (contenido.find(std::string("\n") + k) != std::string::npos) t += std::string(" ") + k[0];
    }
    if (vdir_existe_fichero(NT_FICHERO)) t += " +next";
    s_sustituciones.push_back(t);
}

// The launcher's files are written in the order its run needs: its next
// and return programs, then the parameter file, then the start word, and
// the pass-over record last.
TEST_F(Traspaso, ElOrdenDeLosFicherosDelLanzador)
{
    struct Caso {
        const char *nombre;
        std::function<int16_t(planta_uni_t *)> pasa;
        std::vector<std::string> orden;
    };
    const Caso casos[] = {
        {"calculo", [](planta_uni_t *p) { return ope_entrega_a_calculo(p); },
         {"spawner.ini P", "spawner.ini P R", "programa.cfg"}},
        {"VESTRIN", [](planta_uni_t *p) { return ope_pasa_a_losas(1, p); },
         {"spawner.ini P", "spawner.ini P R", "programa.cfg", "spawner.ini P R F"}},
    };
    arranca(1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        vdir_borra_fichero(PAR_PROGRAMA_CFG);
        vdir_borra_fichero(PAR_SPAWNER_INI);
        vdir_borra_fichero(NT_FICHERO);
        s_salidas.clear();
        s_sustituciones.clear();
        fich_pon_gancho_sustitucion(anota_sustitucion);
        c.pasa(pl);
        fich_pon_gancho_sustitucion(NULL);
        EXPECT_EQ(s_salidas, std::vector<int>{0});
        // the group files saved on the way are not the launcher's
        std::vector<std::string> orden;
        for (const std::string &t : s_sustituciones)
            if (t.rfind("spawner.ini", 0) == 0 || t.rfind("programa.cfg", 0) == 0) orden.push_back(t);
        EXPECT_EQ(orden, c.orden);
        EXPECT_TRUE(vdir_existe_fichero(NT_FICHERO));
    }
}

// A parameter file that cannot be replaced (its name taken by a folder) is
// found before anything is written: the program says so and stays, with no
// key of the launcher and no pass-over record.
TEST_F(Traspaso, UnFicheroDeParametrosQueNoSePuedeEscribirNoDejaNada)
{
    arranca(1);
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN/programa.cfg/x"));
    std::vector<std::string> t = cajas_de([&] { EXPECT_EQ(ope_pasa_a_losas(1, pl), -1); });
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NE(t[0].find(PAR_PROGRAMA_CFG), std::string::npos) << t[0];
    EXPECT_TRUE(s_salidas.empty());
    EXPECT_EQ(ope_entregado, 0);
    EXPECT_FALSE(fin_entregado);
    EXPECT_FALSE(vdir_existe_fichero(PAR_SPAWNER_INI));
    EXPECT_FALSE(vdir_existe_fichero(NT_FICHERO));
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/programa.cfg/x")));
    std::filesystem::remove_all(unidad.en("usr/VELK/BRALDEN/programa.cfg"));
}

TEST_F(Traspaso, LaRutaDeLaObraQueNoCabeNoSeCorta)
{
    char r[24];
    EXPECT_FALSE(ope_fichero_obra(r, sizeof r));
    EXPECT_STREQ(r, "");
    char r2[VELK_MAX_PATH];
    EXPECT_TRUE(ope_fichero_obra(r2, sizeof r2));
    EXPECT_STREQ(r2, "\\USR\\VELK\\Q8W\\DATOS/PRUEBA.Q8E");
}

// The real end: exit code 0 after the files are complete.
TEST_F(Traspaso, ElTraspasoTerminaElProgramaConCero)
{
    arranca(1);
    ope_pon_salida(NULL);
    EXPECT_EXIT(
        {
            confgce_crea(1);
            unre_crea();
            ope_entrega_a_calculo(pl);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(lee(PAR_PROGRAMA_CFG), cfg({OPE_DRUMEL, "/U", "/G:1", "/N"}));
    EXPECT_EQ(clave("P"), OPE_DRUMEL);
}

TEST_F(Traspaso, LaCimentacion)
{
    // by hand: refused
    arranca(0);
    std::vector<std::string> t = cajas_de([&] { EXPECT_EQ(ope_cimentacion('\0', 0, pl), -1); });
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], OPE_SIN_Q8W_CIMENTACION);
    // not calculated, no CIM file: said, nothing handed over
    arranca(1);
    vdefObra.calculada = FALSO;
    // the job's own data folder, never the working folder
    char *cim = uni_fichero_de_obra(".CIM");
    ASSERT_NE(cim, nullptr);
    EXPECT_EQ(std::string(cim), "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.DAT\\PRUEBA.CIM");
    if (vdir_existe_fichero(cim)) vdir_borra_fichero(cim);
    s_si = {true};
    t = cajas_de([&] { EXPECT_EQ(ope_cimentacion('\0', 0, pl), -1); });
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], msg_texto_actual(766));
    EXPECT_NE(t[1].find("PRUEBA.CIM"), std::string::npos);
    EXPECT_TRUE(s_salidas.empty());
    EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
    // with the CIM file and yes to both questions: handed over with option 0
    vdir_crea_directorios_de_fichero(cim);
    FILE *f = lc_fopen(cim, "w", "prueba", __LINE__);
    lc_fclose(f);
    s_si = {true, true};
    t = cajas_de([&] { ope_cimentacion('\0', 0, pl); });
    char *t1206 = msg_copia_texto(OPE_CATALOGO_ENTORNO, 1206, 0);
    ASSERT_NE(t1206, nullptr);
    EXPECT_NE(std::string(t1206), "");
    EXPECT_EQ(t, (std::vector<std::string>{msg_texto_actual(766), t1206}));
    msg_libera_copia(t1206);
    EXPECT_EQ(s_salidas, std::vector<int>{0});
    EXPECT_EQ(lee(PAR_PROGRAMA_CFG),
              cfg({OPE_GRUNDEL, OBRA, "/F:" PAR_FIRMA_LANZADOR, "/G:1"}));
    // calculated: the columns' starts are exported first; an export that
    // fails (a founded column without its design) says so and nothing is
    // handed over
    s_salidas.clear();
    vdefObra.calculada = CIERTO;
    prueba_fp_pon_resultados_pilares(CIERTO);
    vdir_borra_fichero(PAR_PROGRAMA_CFG);
    s_si = {true};
    const std::string m = prueba_mensajes_test(unidad, [&] { EXPECT_EQ(ope_cimentacion('\0', 0, pl), -1); });
    EXPECT_NE(m.find(vdefObra.pilar[0].ref), std::string::npos) << m;
    EXPECT_TRUE(s_salidas.empty());
    EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
    prueba_fp_pon_resultados_pilares(FALSO);
    vdefObra.calculada = FALSO;
    vdir_borra_fichero(cim);
    cad_libera(cim);
}

// ---- the calculation operation

std::vector<std::vector<int16_t>> s_visibles;   // the switches of each dialog shown
int16_t s_respuesta = 0;                        // the dialog's answer (1-based, 0 cancel)
int16_t dialogo_calculo(const char *[], const int16_t visibles[])
{
    s_visibles.emplace_back(visibles, visibles + OPE_NUM_OPCIONES_CALCULO);
    return s_respuesta;
}

int16_t s_zona = ENTE_ZONA_DIBUJO;
int16_t zona(void) { return s_zona; }

class Calculo : public Traspaso {
protected:
    void SetUp() override
    {
        Traspaso::SetUp();
        pantalla_planta_abre(&pantalla);
        unidad.pon("VELKTEST", "1");   // the job's boxes go to the test-run log
        ope_reinicia_calculo();
        ope_pon_dialogo_calculo(dialogo_calculo);
        s_visibles.clear();
        s_respuesta = 0;
        s_zona = ENTE_ZONA_DIBUJO;
        ente_shell_t t{};
        t.zona_pulsacion = zona;
        ente_registra(&t);
    }
    void TearDown() override
    {
        for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) quita_panyos(g);
        ente_registra(NULL);
        ope_reinicia_calculo();
        pantalla_planta_cierra(&pantalla);
        unidad.quita("VELKTEST");
        Traspaso::TearDown();
    }
    pantalla_planta_t pantalla;
    std::map<uint16_t, std::vector<panyo_t *>> panyos;
    // A panel of kind tipo on the held floor of group g (freed by the test).
    panyo_t *panyo(uint16_t g, int32_t tipo)
    {
        planta_uni_t *p = ple_grupo_numero_bas(g);
        panyo_t *pa = pa_crea(tipo, 0.7, 0.12, 0.3, p_crea(1.0, 1.0), 0.0, NULL, NULL, 0, 0, p);
        l_insertar_cola(pa, pl_panyos(p));
        panyos[g].push_back(pa);
        return pa;
    }
    void quita_panyos(uint16_t g)
    {
        planta_uni_t *p = ple_grupo_numero_bas(g);
        for (panyo_t *pa : panyos[g]) {
            lista_t *l = pl_panyos(p);
            for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l))
                if (l_dato(n) == pa) {
                    l_extraer(n, l);
                    break;
                }
            pa_libera(pa);
        }
        panyos[g].clear();
    }
};

// The panels the fake check fails, with the segments it gives: A-B along
// y = 0 from x = 0 to 4, C-D along x = 1 from y = -1 to 1, unless a test
// gives others.
const punto_t SEGMENTOS[4] = {{0, 0}, {4, 0}, {1, -1}, {1, 1}};
punto_t s_segmentos[4] = {SEGMENTOS[0], SEGMENTOS[1], SEGMENTOS[2], SEGMENTOS[3]};
std::vector<panyo_t *> s_fallan;
std::vector<panyo_t *> s_comprobados;
int comprobacion(panyo_t *pa, planta_uni_t *, void *segmentos)
{
    s_comprobados.push_back(pa);
    if (std::find(s_fallan.begin(), s_fallan.end(), pa) == s_fallan.end()) return 0;
    punto_t *s = static_cast<punto_t *>(segmentos);
    for (int i = 0; i < 4; i++) s[i] = s_segmentos[i];
    return 1;
}

TEST_F(Calculo, LaComprobacionGraficaMuestraCadaFalloYNiegaElTraspaso)
{
    ope_comp_graficas_pon_comprobacion(comprobacion);
    s_comprobados.clear();
    // a floor of holes passes at once
    panyo(1, PANYO_HUECO);
    panyo(1, PANYO_HUECO);
    s_fallan = panyos[1];
    ope_comp_graficas_inicia(1, pl, FALSO);
    ope_comp_graficas('1', 24, pl);
    EXPECT_EQ(ope_comp_graficas_estado(), OPECG_TERMINADA);
    EXPECT_FALSE(ope_comp_graficas_problema());
    EXPECT_TRUE(s_comprobados.empty());

    // two failures on one floor: one after the other, a click between
    panyo_t *a = panyo(1, PANYO_UNIDIR);
    panyo_t *b = panyo(1, PANYO_UNIDIR);
    panyo_t *c = panyo(1, PANYO_UNIDIR);
    s_fallan = {a, c};
    s_comprobados.clear();
    ope_comp_graficas_inicia(1, pl, FALSO);
    ope_comp_graficas('1', 24, pl);
    EXPECT_EQ(ope_comp_graficas_estado(), OPECG_ESPERANDO);
    EXPECT_TRUE(ope_comp_graficas_problema());
    EXPECT_EQ(s_comprobados, std::vector<panyo_t *>({a}));
    // another key, or a click outside the drawing, keeps the failure shown
    ope_comp_graficas('2', 24, pl);
    s_zona = ENTE_ZONA_MENU;
    ope_comp_graficas('1', 24, pl);
    EXPECT_EQ(s_comprobados, std::vector<panyo_t *>({a}));
    // starting again while a failure waits restarts nothing
    ope_comp_graficas_inicia(1, ope_comp_graficas_planta_en_pantalla(), FALSO);
    EXPECT_EQ(ope_comp_graficas_estado(), OPECG_ESPERANDO);
    s_zona = ENTE_ZONA_DIBUJO;
    ope_comp_graficas('1', 24, pl);
    EXPECT_EQ(s_comprobados, std::vector<panyo_t *>({a, b, c}));
    EXPECT_EQ(ope_comp_graficas_estado(), OPECG_ESPERANDO);
    ope_comp_graficas('1', 24, pl);
    EXPECT_EQ(ope_comp_graficas_estado(), OPECG_TERMINADA);
    EXPECT_TRUE(ope_comp_graficas_problema());   // refused though clicked through

    // leaving the operation while a failure is shown
    ope_comp_graficas_inicia(1, pl, FALSO);
    ope_comp_graficas('1', 24, pl);
    ope_comp_graficas('\0', -1, pl);
    EXPECT_EQ(ope_comp_graficas_estado(), OPECG_ABANDONADA);
}

// The pixels of the model box (x0, y0) - (x1, y1) on the screen.
std::vector<plat_color_t> pixeles(double x0, double y0, double x1, double y1)
{
    esc_PuntoAPixels(&x0, &y0);
    esc_PuntoAPixels(&x1, &y1);
    const int c0 = (int)std::lround(x0), c1 = (int)std::lround(x1);
    const int f0 = d_YSIZE() - 1 - (int)std::lround(y0), f1 = d_YSIZE() - 1 - (int)std::lround(y1);
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    std::vector<plat_color_t> r;
    for (int y = std::max(f1, 0); y <= std::min(f0, d_YSIZE() - 1); y++)
        for (int x = std::max(c0, 0); x <= std::min(c1, d_XSIZE() - 1); x++)
            r.push_back(plat_dc_lee_pixel(bucle_GetHDC(), x, y));
    return r;
}

// The two segments of a failure are drawn over the plan and taken away by
// drawing them again; the click that goes on takes them away too.
TEST_F(Calculo, LasMarcasDelFalloSeVenYSeQuitanDibujandoOtraVez)
{
    ope_comp_graficas_pon_comprobacion(comprobacion);
    s_fallan = {panyo(1, PANYO_UNIDIR)};
    const punto_t o = {-1.0, -2.0}, e = {6.0, 3.0};
    esc_CambiaVentanaPantalla(&o, &e);
    ope_comp_graficas_inicia(1, pl, FALSO);
    ope_comp_graficas('1', 24, pl);   // on the current group: no redraw
    ASSERT_EQ(ope_comp_graficas_estado(), OPECG_ESPERANDO);
    ASSERT_TRUE(ope_comp_graficas_problema());
    EXPECT_EQ(rf_num_mensajes(), 1);   // the label
    // A-B along y = 0 from x = 0 to 4, C-D along x = 1 from y = -1 to 1
    auto ab = [] { return pixeles(3.0, -0.05, 3.6, 0.05); };
    auto cd = [] { return pixeles(0.95, 0.55, 1.05, 0.9); };
    const auto ab1 = ab(), cd1 = cd();
    ope_comp_graficas_marcas();
    const auto ab0 = ab(), cd0 = cd();
    EXPECT_NE(ab1, ab0);
    EXPECT_NE(cd1, cd0);
    ope_comp_graficas_marcas();
    EXPECT_EQ(ab(), ab1);
    EXPECT_EQ(cd(), cd1);
    // the click: marks and label taken away, the check ends
    ope_comp_graficas('1', 24, pl);
    EXPECT_EQ(ope_comp_graficas_estado(), OPECG_TERMINADA);
    EXPECT_EQ(rf_num_mensajes(), 0);
    EXPECT_EQ(ab(), ab0);
    EXPECT_EQ(cd(), cd0);
    // finished, the marks are not drawn any more
    ope_comp_graficas_marcas();
    EXPECT_EQ(ab(), ab0);
}

// The label of a failure goes on the shorter segment: on A-B only when C-D
// is strictly longer.  Where it went is seen by taking it away.
TEST_F(Calculo, ElRotuloDelFalloVaEnElSegmentoMasCorto)
{
    ope_comp_graficas_pon_comprobacion(comprobacion);
    s_fallan = {panyo(1, PANYO_UNIDIR)};
    const punto_t o = {-1.0, -2.0}, e = {6.0, 4.0};
    esc_CambiaVentanaPantalla(&o, &e);
    struct Caso {
        const char *nombre;
        punto_t seg[4];
        bool enAB;
    };
    // A-B along y = 0 about x = 1; C-D along x = 4 about y = 2.5
    const Caso casos[] = {
        {"A-B mas largo", {{0, 0}, {2, 0}, {4, 2.25}, {4, 2.75}}, false},
        {"C-D mas largo", {{0.75, 0}, {1.25, 0}, {4, 1.5}, {4, 3.5}}, true},
        {"iguales", {{0.75, 0}, {1.25, 0}, {4, 2.25}, {4, 2.75}}, false},
    };
    auto cerca_de_ab = [] { return pixeles(0.0, -0.9, 2.0, 0.9); };
    auto cerca_de_cd = [] { return pixeles(3.0, 1.6, 5.0, 3.4); };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int i = 0; i < 4; i++) s_segmentos[i] = c.seg[i];
        ope_comp_graficas_inicia(1, pl, FALSO);
        ope_comp_graficas('1', 24, pl);
        ASSERT_EQ(ope_comp_graficas_estado(), OPECG_ESPERANDO);
        ASSERT_EQ(rf_num_mensajes(), 1);
        const auto ab = cerca_de_ab(), cd = cerca_de_cd();
        rf_borra_todos();
        EXPECT_EQ(cerca_de_ab() != ab, c.enAB);
        EXPECT_EQ(cerca_de_cd() != cd, !c.enAB);
        ope_comp_graficas('\0', -1, pl);   // left, the marks taken away
    }
    for (int i = 0; i < 4; i++) s_segmentos[i] = SEGMENTOS[i];
}

TEST_F(Calculo, SinContinuarSoloSeCompruebaElGrupoInicial)
{
    ope_comp_graficas_pon_comprobacion(comprobacion);
    panyo(1, PANYO_UNIDIR);
    s_fallan = {panyo(2, PANYO_UNIDIR)};
    s_comprobados.clear();
    ope_comp_graficas_inicia(1, pl, FALSO);
    ope_comp_graficas('1', 24, pl);
    EXPECT_EQ(ope_comp_graficas_estado(), OPECG_TERMINADA);
    EXPECT_FALSE(ope_comp_graficas_problema());
    EXPECT_EQ(s_comprobados.size(), 1u);
    // going on: group 2 fails, and becomes the group shown
    s_comprobados.clear();
    ope_comp_graficas_inicia(1, pl, CIERTO);
    ope_comp_graficas('1', 24, pl);
    EXPECT_EQ(ope_comp_graficas_estado(), OPECG_ESPERANDO);
    EXPECT_EQ(s_comprobados.size(), 2u);
    EXPECT_EQ(ope_nGrupoActual, 2);
    EXPECT_EQ(ope_comp_graficas_planta_en_pantalla(), ope_GrupoActual);
}

// The dialog's switches over the job's states.
TEST_F(Calculo, LasOpcionesDelDialogoSegunLaObra)
{
    struct Caso {
        const char *nombre;
        uint16_t grupo;
        uint16_t numGrupos;
        bool calculada, porticos, resultados;
        std::string sismo;
        std::vector<int16_t> visibles;
        bool esfuerzos = true;   // the bar-force files in the job's temporary folder
        bool vigasSeparadas = false;
        const char *prv = "";    // "" PARAMETR.PRV as the pre-processor writes it, else its fault
    };
    char *ehp = opath_fichero_obra_tmp(vdefObra.nombre, ".EHP");
    const std::string propio = ehp;
    cad_libera(ehp);
    const Caso casos[] = {
        {"sin calcular", 1, 2, false, true, false, propio, {1, 0, 0, 0, 1, 1, 1}},
        {"calculada sin porticos", 1, 2, true, false, true, propio, {1, 0, 0, 1, 1, 1, 1}},
        {"calculada con porticos", 1, 2, true, true, true, propio, {1, 1, 1, 1, 1, 1, 1}},
        {"sismo de otra obra", 1, 2, true, true, false, "\\OTRA.EHP", {1, 0, 0, 0, 1, 1, 1}},
        // a field filled to its end (no terminator) names another file
        {"sismo sin final", 1, 2, true, true, false, propio + std::string(VELK_MAX_PATH, 'x'), {1, 0, 0, 0, 1, 1, 1}},
        {"grupo 0", 0, 2, false, false, false, "", {1, 0, 0, 0, 1, 0, 1}},
        {"ultimo grupo", 2, 2, false, false, false, "", {1, 0, 0, 0, 1, 0, 1}},
        {"un grupo", 1, 1, false, false, false, "", {1, 0, 0, 0, 1, 0, 0}},
        {"sin esfuerzos de barras", 1, 2, true, true, true, propio, {1, 0, 0, 1, 1, 1, 1}, false},
        {"vigas separadas desde la lectura", 1, 2, true, true, true, propio, {1, 0, 0, 1, 1, 1, 1}, true, true},
        // FRONT/ holds whatever job was calculated last: an old or damaged
        // parameter file names no path and ends nothing
        {"parametros de version 99", 1, 2, true, true, true, propio, {1, 0, 0, 1, 1, 1, 1}, true, false, "v99"},
        {"parametros danyados", 1, 2, true, true, true, propio, {1, 0, 0, 1, 1, 1, 1}, true, false, "corto"},
    };
    std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    // PARAMETR.PRV naming `ruta` as its forces file, or with a fault
    auto pon_parametros = [&](const std::string &ruta, const std::string &fallo) {
        const std::filesystem::path prv = unidad.en("usr/VELK/FRONT/PARAMETR.PRV");
        std::filesystem::remove(prv);
        if (ruta.empty()) return;
        front_t f{};
        f.NumVar = 60;
        f.NumElem = 10;
        f.NumHip = 2;
        f.pathEsfuerzos = cad_duplica(ruta.c_str());
        fr_graba_param(&f, CIERTO, NULL);
        fr_libera_front(&f, NULL);
        std::string b = UnidadPrueba::lee(prv);
        if (fallo == "v99") b[6] = 99;
        if (fallo == "corto") b.resize(40);
        UnidadPrueba::escribe(prv, b);
    };
    auto en_sistema = [](const char *nombre) {
        char *ruta = opath_fichero_tmp(vdefObra.nombre, nombre);
        char r[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, r, sizeof r);
        cad_libera(ruta);
        return std::string(r);
    };
    const std::string dat = en_sistema("esfbar.dat"), ind = en_sistema("esfbar.ind");
    std::filesystem::create_directories(std::filesystem::path(dat).parent_path());
    const uint16_t numGrupos = vdefObra.numGrupos;
    calc_grupo_t *antes[3];
    for (uint16_t g = 0; g < numGrupos; g++) antes[g] = vdefObra.grupo[g].calc;
    calc_grupo_t *cim = vdefObra.calcCim;
    // the calculation records of a case, on the heap: a job whose result
    // files are missing loses them in the check
    auto nuevo = [] { return (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t)); };
    auto libera = [&] {
        if (vdefObra.calcCim != NULL) mem_free(vdefObra.calcCim);
        vdefObra.calcCim = NULL;
        for (uint16_t g = 0; g < numGrupos; g++) {
            if (vdefObra.grupo[g].calc != NULL) mem_free(vdefObra.grupo[g].calc);
            vdefObra.grupo[g].calc = NULL;
        }
    };
    for (uint16_t g = 0; g < numGrupos; g++) vdefObra.grupo[g].calc = NULL;
    vdefObra.calcCim = NULL;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        libera();
        vdefObra.numGrupos = c.numGrupos;
        vdefObra.calculada = c.calculada;
        vdefObra.calcCim = c.calculada ? nuevo() : NULL;
        for (uint16_t g = 0; g < numGrupos; g++) vdefObra.grupo[g].calc = c.calculada ? nuevo() : NULL;
        if (c.porticos) {   // stored frames: the group count's key of the frame file
            vig_abre_fichero_porticos(vdefObra.nombre);
            vig_graba_num_grupos(c.numGrupos);
            vig_cierra_fichero_porticos();
        } else {
            vig_borra_fichero_porticos(vdefObra.nombre);
        }
        prueba_fp_pon_resultados_pilares(c.resultados);
        pon_parametros(c.sismo, c.prv);
        for (const std::string &f : {dat, ind})
            if (c.esfuerzos) UnidadPrueba::escribe(f, "x");
            else std::filesystem::remove(f);
        m_vigas_separadas = c.vigasSeparadas ? 1 : 0;
        int16_t v[OPE_NUM_OPCIONES_CALCULO];
        ope_opciones_visibles(&vdefObra, c.grupo, v);
        EXPECT_EQ(std::vector<int16_t>(v, v + OPE_NUM_OPCIONES_CALCULO), c.visibles);
    }
    m_vigas_separadas = 0;
    vig_borra_fichero_porticos(vdefObra.nombre);
    std::filesystem::remove(dat);
    std::filesystem::remove(ind);
    libera();
    vdefObra.numGrupos = numGrupos;
    vdefObra.calculada = FALSO;
    vdefObra.calcCim = cim;
    for (uint16_t g = 0; g < numGrupos; g++) vdefObra.grupo[g].calc = antes[g];
}

// The operation end to end: the dialog, the checks, the graphic check and
// the hand-over to the calculation driver.
TEST_F(Calculo, CalcularEntregaAlCalculoTrasLaComprobacion)
{
    arranca(1);
    s_respuesta = 1;   // calculate
    EXPECT_EQ(ope_calculo('1', 24, pl), 0);
    ASSERT_EQ(s_visibles.size(), 1u);
    EXPECT_EQ(ope_opcionCalculo, 0);
    EXPECT_TRUE(fin_grabarDatosObra);
    EXPECT_TRUE(s_salidas.empty());
    // the next event runs the graphic check, which passes: handed over
    s_si = {true};
    ope_calculo('1', 24, pl);
    EXPECT_FALSE(vdefObra.calculada || vdefObra.con_resultados);
    EXPECT_EQ(s_salidas, std::vector<int>{0});
    EXPECT_EQ(ope_entregado, 1);
    EXPECT_EQ(lee(PAR_PROGRAMA_CFG), cfg({OPE_DRUMEL, "/U", "/G:1", "/N"}));
    EXPECT_EQ(clave("P"), OPE_DRUMEL);
}

// The post-processing options ask "#763#" and hand over to KIRVO with "/R"
// or "/P"; no stays.  Re-reinforcing the columns stays in the floor mode:
// the results held are let go before the columns are reinforced again (a
// job not calculated has none to reinforce from).
TEST_F(Calculo, PosprocesoYRearmadoDesdeElDialogo)
{
    struct Caso {
        const char *nombre;
        int16_t respuesta;   // of the dialog, 1-based
        std::vector<bool> si;
        std::vector<std::string> cajas;   // catalog texts by number, shown in order
        std::string cfg;                  // the switch of KIRVO, "" for no hand-over
        bool rearmados;                   // the results held let go
    };
    const std::string t763 = msg_texto_actual(763);
    const Caso casos[] = {
        {"posproceso, redimensionar", 2, {true}, {t763}, "/R", false},
        {"posproceso, comprobar", 3, {true}, {t763}, "/P", false},
        {"posproceso, no", 2, {false}, {t763}, "", false},
        {"rearmar pilares", 4, {}, {}, "", true},
    };
    arranca(1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        vdir_borra_fichero(PAR_PROGRAMA_CFG);
        s_salidas.clear();
        vdefObra.con_resultados = CIERTO;
        s_respuesta = c.respuesta;
        s_si = c.si;
        int r = 0;
        const std::vector<std::string> t = cajas_de([&] { r = ope_calculo('1', 24, pl); });
        EXPECT_EQ(r, -1);
        EXPECT_EQ(ope_opcionCalculo, -1);
        EXPECT_EQ(t, c.cajas);
        EXPECT_EQ(vdefObra.con_resultados == FALSO, c.rearmados);
        vdefObra.con_resultados = FALSO;
        if (c.cfg.empty()) {
            EXPECT_TRUE(s_salidas.empty());
            EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
        } else {
            EXPECT_EQ(s_salidas, std::vector<int>{0});
            EXPECT_EQ(lee(PAR_PROGRAMA_CFG), cfg({OPE_KIRVO, "/U", c.cfg, "/G:1"}));
        }
    }
}

// Re-reinforcing on a calculated job with its result files: every column
// designed from its worst-case sets, the job holding results afterwards,
// and the results written by the job's writer read back with the job.
TEST_F(Calculo, RearmarPilaresDisenaLosPilaresDeUnaObraCalculada)
{
    arranca(1);
    ASSERT_GT(vdefObra.numPilares, 0);
    prueba_calcula_obra_abierta([](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{4, 0.2, 0.1}}; });
    vdefObra.con_resultados = FALSO;
    s_respuesta = 4;   // reinforce the columns again
    EXPECT_EQ(ope_calculo('1', 24, pl), -1);
    EXPECT_TRUE(vdefObra.con_resultados);
    auto disenados = [](const obra_t &obra) {
        int n = 0;
        for (uint16_t i = 0; i < obra.numPilares; i++) {
            const pilar_t *p = &obra.pilar[i];
            if (p->result == NULL) continue;
            bool todos = true;
            for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
                const tramo_result_t *r = obtramo_resultado(p, t);
                if (r == NULL || r->insuficiente || r->tipoPil == DESCPIEZ_METALICA ||
                    (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR ? r->rr.esq.numBarras : r->rc.barras.numBarras) == 0)
                    todos = false;
            }
            if (todos) n++;
        }
        return n;
    };
    EXPECT_EQ(disenados(vdefObra), vdefObra.numPilares);
    obra_graba(&vdefObra);
    obra_t leida{};
    obra_crea(&leida, CIERTO, CIERTO);
    leida.nombre = cad_duplica(vdefObra.nombre);
    ASSERT_TRUE(obra_lee(&leida, NULL));
    EXPECT_EQ(leida.numPilares, vdefObra.numPilares);
    EXPECT_EQ(disenados(leida), vdefObra.numPilares);
    obra_libera(&leida);
}

// The foundation group's panels that the calculation would reinforce ask
// first: holes and slabs on ground do not; "no" stays in the floor mode.
TEST_F(Calculo, LaCimentacionConAlgoQueArmarPreguntaAntesDeCalcular)
{
    ope_comp_graficas_pon_comprobacion(comprobacion);
    s_fallan.clear();
    struct Caso {
        const char *nombre;
        int32_t tipo;    // a panel of this kind in group 0, -1 none
        bool pregunta;   // "#1238#" asked
        bool si;         // its answer
        bool entrega;
    };
    const Caso casos[] = {
        {"solo la viga de cimentacion", -1, false, false, true},
        {"un hueco", PANYO_HUECO, false, false, true},
        {"una losa de cimentacion", PANYO_LOSA_CIMENTACION, false, false, true},
        {"un forjado, no", PANYO_UNIDIR, true, false, false},
        {"un forjado, si", PANYO_UNIDIR, true, true, true},
    };
    arranca(1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        if (c.tipo >= 0) panyo(0, c.tipo);
        vdir_borra_fichero(PAR_PROGRAMA_CFG);
        s_salidas.clear();
        ope_entregado = 0;
        fin_entregado = FALSO;
        s_respuesta = 1;
        EXPECT_EQ(ope_calculo('1', 24, pl), 0);
        s_si = {c.si};
        const std::vector<std::string> t = cajas_de([&] { ope_calculo('1', 24, pl); });
        EXPECT_EQ(t, c.pregunta ? std::vector<std::string>{msg_texto_actual(1238)} : std::vector<std::string>{});
        EXPECT_EQ(s_salidas, c.entrega ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(vdir_existe_fichero(PAR_PROGRAMA_CFG) != 0, c.entrega);
        ope_opcionCalculo = -1;
        quita_panyos(0);
    }
}

TEST_F(Calculo, LosRechazosDelCalculo)
{
    // started by hand: the calculation is refused with the quoted text
    arranca(0);
    s_respuesta = 1;
    EXPECT_EQ(ope_calculo('1', 24, pl), 0);
    std::vector<std::string> t = cajas_de([&] { EXPECT_EQ(ope_calculo('1', 24, pl), -1); });
    EXPECT_EQ(t, std::vector<std::string>{OPE_SIN_Q8W});
    EXPECT_EQ(ope_opcionCalculo, -1);
    EXPECT_TRUE(s_salidas.empty());
    EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
    // the same for the post-processing
    s_respuesta = 2;
    t = cajas_de([&] { EXPECT_EQ(ope_calculo('1', 24, pl), -1); });
    EXPECT_EQ(t, std::vector<std::string>{OPE_SIN_Q8W});

    arranca(1);
    // cancel
    s_respuesta = 0;
    EXPECT_EQ(ope_calculo('1', 24, pl), -1);
    EXPECT_EQ(ope_opcionCalculo, -1);
    // A floor its columns reach with no storey below: floor 2 made 0.10
    // above floor 1, and the beams of both floors dropped 0.50 deep.  Each
    // column meets them at both floors, so its band at floor 1 is [-0.50,
    // 0] and at floor 2 the same; with no plain floor to move, the top of
    // floor 1's band (level 3.00) is not below the bottom of floor 2's
    // (3.10 - 0.50 = 2.60).  The four are named with the floor in one box,
    // and the floor mode stays without a hand-over.
    s_respuesta = 1;
    const double altura = vdefObra.planta[1].altura;
    vdefObra.planta[1].altura = 0.10;
    std::vector<std::tuple<viga_t *, datosSeccionViga, uint16_t>> vigas;   // beam, section, group
    for (uint16_t g = 1; g <= 2; g++) {
        lista_t *l = pl_vigas(ple_grupo_numero_bas(g));
        for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) {
            viga_t *vi = (viga_t *)l_dato(n);
            vigas.emplace_back(vi, vi->secViga, g);
            vi->secViga.tipoViga = VT_CANTOF;
            vi->secViga.canto = 0.50;
        }
    }
    ASSERT_FALSE(vigas.empty());
    t = cajas_de([&] { EXPECT_EQ(ope_calculo('1', 24, pl), -1); });
    char esperado[300];
    snprintf(esperado, sizeof esperado, msg_texto_actual(242), "P1, P2, P3 y P4", 2);
    EXPECT_EQ(t, std::vector<std::string>{esperado});
    EXPECT_EQ(ope_opcionCalculo, -1);
    EXPECT_TRUE(s_salidas.empty());
    EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
    // Floor 1's beams flat again: its columns' floor 1 is plain (a zone of
    // no depth at 3.00), and it is lowered to make room.  Below it the
    // columns start at 0.00 (the top of their base), so the free height is
    // 2.60 - 0.05 - 0.00 = 2.55, shared by floors 1 and 2: 1.275 each, and
    // floor 1's zone goes to level 1.275, an offset of 1.275 - 3.00 =
    // -1.725.  Nothing is reported and the calculation goes on.
    for (auto &[vi, sec, g] : vigas)
        if (g == 1) vi->secViga = sec;
    t = cajas_de([&] { EXPECT_EQ(ope_calculo('1', 24, pl), 0); });
    EXPECT_EQ(t, std::vector<std::string>{});
    EXPECT_EQ(ope_opcionCalculo, 0);
    ope_opcionCalculo = -1;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        SCOPED_TRACE(vdefObra.pilar[i].ref);
        const tramos_pilar_t &f1 = vdefObra.pilar[i].planta[0].tramos;
        ASSERT_EQ(f1.numTramos, 1);
        EXPECT_NEAR(f1.tramo[0].cota_superior, -1.725, 1e-9);
        EXPECT_NEAR(f1.tramo[0].cota_inferior, -1.725, 1e-9);
    }
    vdefObra.planta[1].altura = altura;
    for (auto &[vi, sec, g] : vigas) vi->secViga = sec;
    // a column line whose storeys disagree with the groups: the continuity
    // check's box, and no hand-over either
    vdefObra.pilar[2].numPlantas = 1;
    t = cajas_de([&] { EXPECT_EQ(ope_calculo('1', 24, pl), -1); });
    vdefObra.pilar[2].numPlantas = 2;
    EXPECT_EQ(t, std::vector<std::string>{});   // the job's boxes go to the test-run log
    EXPECT_NE(UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST")).find("El pilar P3 no es continuo"),
              std::string::npos);
    EXPECT_TRUE(s_salidas.empty());
    // a failing panel: the check waits, and after the click the hand-over is refused
    ope_comp_graficas_pon_comprobacion(comprobacion);
    s_fallan = {panyo(2, PANYO_UNIDIR)};
    EXPECT_EQ(ope_calculo('1', 24, pl), 0);
    EXPECT_EQ(ope_calculo('1', 24, pl), 0);   // the failure is shown on group 2
    EXPECT_EQ(ope_nGrupoActual, 2);
    t = cajas_de([&] { EXPECT_EQ(ope_calculo('1', 24, ope_GrupoActual), -1); });
    EXPECT_EQ(t, std::vector<std::string>{msg_texto_actual(1473)});
    EXPECT_TRUE(s_salidas.empty());
    EXPECT_FALSE(vdir_existe_fichero(PAR_PROGRAMA_CFG));
}

// The pre-processing kinds: the groups checked and the hand-over to TAKRA.
TEST_F(Calculo, ElPreprocesoCompruebaSusGruposYEntrega)
{
    ope_comp_graficas_pon_comprobacion(comprobacion);
    panyo(0, PANYO_UNIDIR);
    panyo(1, PANYO_UNIDIR);
    panyo(2, PANYO_UNIDIR);
    s_fallan.clear();
    struct Caso {
        int16_t respuesta;
        size_t comprobados;
        const char *ultimo;
    };
    const Caso casos[] = {{5, 1, "/J:1"}, {6, 2, "/I:1"}, {7, 3, "/I"}};
    arranca(1);
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.ultimo);
        s_comprobados.clear();
        s_salidas.clear();
        s_respuesta = c.respuesta;
        EXPECT_EQ(ope_calculo('1', 24, pl), 0);
        ope_calculo('1', 24, pl);
        EXPECT_EQ(s_comprobados.size(), c.comprobados);
        EXPECT_EQ(s_salidas, std::vector<int>{0});
        EXPECT_EQ(lee(PAR_PROGRAMA_CFG), cfg({OPE_TAKRA, "/U", "/G:1", c.ultimo}));
        ope_opcionCalculo = -1;
    }
}

// ---- column dimensioning from the floor

// The column library's dialogs that a pick opens are watched: the column
// dimensions dialog (its reference field, ended with s_fin_pilar), the
// forces dialog and the displacement listing (their titles, and the
// listing's file as it is shown).
std::vector<std::string> s_pilares_editados;   // reference shown by each dimensions dialog
int16_t s_fin_pilar = 0;
std::vector<std::string> s_titulos;          // forces dialogs and listings shown
std::string s_listado;
int16_t observa_pilar(qdlog d, qevt)
{
    s_pilares_editados.push_back(dlg_GetTextoItem(dlg_GetItem(d, 8)));
    dlg_TerminaDlog(s_fin_pilar);
    return 1;
}
int16_t observa_esfuerzos(qdlog d, qevt)
{
    s_titulos.push_back(d->titulo != NULL ? d->titulo : "");
    dlg_TerminaDlog(0);
    return 1;
}
int16_t observa_listado(qdlog d, qevt)
{
    s_titulos.push_back(d->titulo != NULL ? d->titulo : "");
    char *ruta = opath_fichero_tmp(vdefObra.nombre, "LISTADO.TMP");
    s_listado = lee(ruta);
    cad_libera(ruta);
    dlg_TerminaDlog(1);
    return 0;
}

class Dimensiona : public Traspaso {
protected:
    pantalla_planta_t pantalla{};
    bool recursos_ = false;
    // the column-entry resources the column library's dialogs are read from
    void recursos_pilares()
    {
        static bool unidades = false;
        if (!unidades) conv_inicia();
        unidades = true;
        res_InicRecursos(DGEDPIL_RECURSOS, 1);
        recursos_ = true;
    }
    void SetUp() override
    {
        Traspaso::SetUp();
        opdp_reinicia();
        unidad.pon("VELKTEST", "1");
        pantalla_planta_abre(&pantalla);
        s_pilares_editados.clear();
        s_fin_pilar = 0;
        s_titulos.clear();
        s_listado.clear();
        dgedpil_pon_observador(observa_pilar);
        dgesfpil_pon_observador(observa_esfuerzos);
        di_PonObservadorListado(observa_listado);
    }
    void TearDown() override
    {
        di_PonObservadorListado(NULL);
        dgesfpil_pon_observador(NULL);
        dgedpil_pon_observador(NULL);
        if (recursos_) res_ReiniciaModulo();
        pantalla_planta_cierra(&pantalla);
        opdp_reinicia();
        unidad.quita("VELKTEST");
        Traspaso::TearDown();
    }
};

TEST_F(Dimensiona, ElPilarMasCercanoElPrimeroSiEmpatan)
{
    struct Caso {
        punto_t p;
        uint16_t gl;   // column line of the column picked
    };
    const Caso casos[] = {{{0.2, 0.1}, 1}, {{5.0, 4.0}, 3}, {{3.0, 0.0}, 1}, {{6.0, 2.5}, 2}, {{-50, 90}, 4}};
    for (const Caso &c : casos) {
        bigpilar_t *bp = opdp_pilar_cercano(&c.p, pl);
        ASSERT_NE(bp, nullptr);
        EXPECT_EQ(bp_glpilar(bp), c.gl) << c.p.x << ", " << c.p.y;
    }
    planta_uni_t *sin = pl_crea_vacia(1, l_crear(), &vdefObra);
    punto_t p = {0, 0};
    EXPECT_EQ(opdp_pilar_cercano(&p, sin), nullptr);
    EXPECT_FALSE(opdp_pulsa(&p, sin));   // the option ends
    pl_borra(sin);
}

// The option's start says what it asks for: the column, or, without a
// calculation, why it cannot dimension.
TEST_F(Dimensiona, ElInicioPideElPilarODiceQueFaltaElCalculo)
{
    const BOOL antes = vdefObra.calculada;
    for (BOOL calculada : {CIERTO, FALSO}) {
        vdefObra.calculada = calculada;
        const std::string t = opdp_texto_inicio();
        EXPECT_EQ(t, calculada ? "#1444#" : "#1445#");
        const char *texto = msg_texto_actual(calculada ? 1444 : 1445);
        ASSERT_NE(texto, nullptr);
        EXPECT_NE(std::string(texto), "");
    }
    vdefObra.calculada = antes;
}

// A part of a shear wall is not dimensioned from here: its box, and the
// floor is neither saved nor edited.
TEST_F(Dimensiona, UnaParteDePantallaDaSuAvisoYNadaMas)
{
    bigpilar_t *parte = bp_crea_de_pantalla(NULL, 1, 1, 50.0, 50.0, 3.0, 0.3, 0.0);
    l_insertar_cola(parte, pl_pilares(pl));
    pl_asigna_hayCambios(pl, 1);
    const punto_t p = {50.2, 50.0};
    const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
    std::filesystem::remove(lst);
    EXPECT_TRUE(opdp_pulsa(&p, pl));
    ASSERT_NE(msg_texto_actual(358), nullptr);
    EXPECT_NE(std::string(msg_texto_actual(358)), "");
    const std::string m = std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : "";
    EXPECT_NE(m.find(msg_texto_actual(358)), std::string::npos) << m;
    EXPECT_TRUE(s_pilares_editados.empty());
    EXPECT_EQ(pl_hayCambios(pl), 1);   // not saved
    int16_t gpi, gpf;
    opdp_rango_pendiente(&gpi, &gpf);
    EXPECT_EQ(gpi, -1);
    l_extraer(l_buscar(l_condicion_igual, parte, pl_pilares(pl)), pl_pilares(pl));
    bp_libera(parte);
    pl_asigna_hayCambios(pl, 0);
}

// The groups of the column lines changed are reloaded at the end, the
// current one made current again; a pick whose dimensions dialog is
// cancelled changes and reloads nothing.
TEST_F(Dimensiona, AlTerminarSeRecarganLosGruposDeLosPilaresCambiados)
{
    recursos_pilares();
    const punto_t p = {0.1, 0.1};
    EXPECT_TRUE(opdp_pulsa(&p, pl));
    EXPECT_EQ(s_pilares_editados, std::vector<std::string>{vdefObra.pilar[0].ref});
    int16_t gpi, gpf;
    opdp_rango_pendiente(&gpi, &gpf);
    EXPECT_EQ(gpi, -1);
    EXPECT_EQ(gpf, -1);

    // accepted: the groups of the column's line (1 and 2 here) are pending,
    // reloaded at the end
    const uint16_t gpi0 = vdefObra.pilar[0].gpi, gpf0 = vdefObra.pilar[0].gpf;
    vdefObra.pilar[0].gpi = 1, vdefObra.pilar[0].gpf = 2;
    s_fin_pilar = 1;
    EXPECT_TRUE(opdp_pulsa(&p, ope_GrupoActual));
    EXPECT_EQ(s_pilares_editados.size(), 2u);
    opdp_rango_pendiente(&gpi, &gpf);
    EXPECT_EQ(gpi, 1);
    EXPECT_EQ(gpf, 2);
    EXPECT_EQ(ope_nGrupoActual, 1);
    pl_asigna_hayCambios(ple_grupo_numero_bas(2), 1);
    pl_asigna_hayCambios(ple_grupo_numero_bas(0), 1);
    EXPECT_EQ(opdp_termina(), 1);
    EXPECT_EQ(pl_hayCambios(ple_grupo_numero_bas(2)), 0);   // read again
    EXPECT_EQ(pl_hayCambios(ple_grupo_numero_bas(0)), 1);   // outside the range
    EXPECT_EQ(ope_nGrupoActual, 1);
    opdp_rango_pendiente(&gpi, &gpf);
    EXPECT_EQ(gpi, -1);
    pl_asigna_hayCambios(ple_grupo_numero_bas(0), 0);
    vdefObra.pilar[0].gpi = gpi0, vdefObra.pilar[0].gpf = gpf0;
}

// The envelopes' picks: nothing for a job without results; the column
// nearest the pick on the group's last floor gets the forces dialog (a
// column or shear-wall pick) or the displacement listing (columns only).
TEST_F(Dimensiona, EsfuerzosDelPilarBajoLaPulsacion)
{
    recursos_pilares();
    const punto_t p = {0.1, 0.1};   // column line 1
    EXPECT_FALSE(opdp_pulsa_esfuerzos(&p, ope_GrupoActual, FALSO));
    EXPECT_TRUE(s_titulos.empty());

    // Calculated with one hypothesis: every span of column line 1 two force
    // points at the head of the forces file; the displacement file holds
    // 0.00123456 for every level of every column.
    pilar_t *c = &vdefObra.pilar[0];
    datosCalc_t *datos0 = vdefObra.datosCalc;
    vdefObra.datosCalc = datcalc_crea();
    vdefObra.datosCalc->numHipotesisFrontEstaticas = vdefObra.datosCalc->numHipotesisRealEstaticas = 1;
    vdefObra.datosCalc->numTipos[0] = 1;   // a permanent load
    vdefObra.datosCalc->indiceH = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
    vdefObra.datosCalc->coefH = (double *)mem_calloc(1, sizeof(double));
    vdefObra.datosCalc->coefH[0] = 1.0;
    std::vector<std::pair<calc_pilar_t **, calc_pilar_t *>> antes;   // the slot and what it held
    auto calc = [&](calc_pilar_t **slot, uint16_t n) {
        antes.push_back({slot, *slot});
        *slot = pilcalc_crea(n);
        for (uint16_t t = 0; t < n; t++) (*slot)->tramo[t].numPuntosEsf = 2;
    };
    calc(&c->calc, c->tramos_gpi.numTramos);
    for (uint16_t k = 0; k < c->numPlantas; k++) calc(&c->planta[k].calc, c->planta[k].tramos.numTramos);
    std::vector<std::string> escritos;
    auto escribe = [&](const char *ext, const std::string &bytes) {
        char *r = opath_fichero_obra_tmp(vdefObra.nombre, ext);
        FILE *f = lc_fopen(r, "wb", "prueba", __LINE__);
        lc_fwrite(bytes.data(), 1, bytes.size(), f, "prueba", __LINE__);
        lc_fclose(f);
        escritos.push_back(r);
        cad_libera(r);
    };
    escribe(".EHP", prueba_ehp({{{1, 2, 3, 4, 5, 6}}, {{1, 2, 3, 4, 5, 6}}}));
    std::string dpp = std::string(2, '\0');
    for (int k = 0; k < 3 * 64 * vdefObra.numPilares; k++) dpp += prueba_le64(0.00123456);
    escribe(".DPP", dpp);
    vdefObra.calculada = CIERTO;
    prueba_fp_pon_resultados_pilares(CIERTO);

    EXPECT_TRUE(opdp_pulsa_esfuerzos(&p, ope_GrupoActual, FALSO));
    EXPECT_EQ(s_titulos, std::vector<std::string>{std::string("Esfuerzos del pilar ") + c->ref});
    EXPECT_TRUE(s_listado.empty());
    s_titulos.clear();
    EXPECT_TRUE(opdp_pulsa_esfuerzos(&p, ope_GrupoActual, CIERTO));
    EXPECT_EQ(s_titulos.size(), 1u);
    EXPECT_NE(s_listado.find("0.00123456"), std::string::npos) << s_listado;

    vdefObra.calculada = FALSO;
    prueba_fp_pon_resultados_pilares(FALSO);
    for (const std::string &r : escritos) vdir_borra_fichero(r.c_str());
    for (auto [slot, anterior] : antes) {
        pilcalc_libera(*slot);
        *slot = anterior;
    }
    datcalc_libera(vdefObra.datosCalc);
    vdefObra.datosCalc = datos0;
}

// The envelopes' pick of a shear wall: the floor's wall whose first column
// has the index found is highlighted while the wall's view runs (its pixels
// changed, then given back), the view named by the job's wall and the side
// found, and no column's dialog or listing.
TEST_F(Dimensiona, EsfuerzosDeLaPantallaBajoLaPulsacion)
{
    // The job's wall M1, 3 m along y = 20 on groups 0 to 2, with its results.
    void *d = NULL;
    cpant_crea_pantalla(&d, &vdefObra);
    pantalla_t *pt = (pantalla_t *)d;
    pt->gpi = 0;
    pt->gpf = 2;
    obra_plantas_de_grupos(&vdefObra, 0, 2, &pt->primeraPlanta, &pt->numPlantas);
    const double xy[2][2] = {{0, 0}, {3, 0}};   // from its point at (20, 20)
    const uint16_t tramos[1][2] = {{0, 1}};
    geo_t g;
    prueba_geo_pantalla(&g, xy, 2, tramos, 1, 150, 150, pt);
    const uint16_t tipo = vdefObra.pantallas->numGeoTipo;
    geo_pon_tipo(vdefObra.pantallas, tipo, &g, &vdefObra);
    geoUsada_t u;
    obra_pantusada_defecto(&vdefObra, &u);
    u.geoTipo = tipo;
    const uint16_t i = obra_inserta_pantusada(&vdefObra, &u, prueba_anyade_punto(vdefObra.puntos, 20, 20));
    obra_libera_geousada(&vdefObra, &u);
    cad_libera(vdefObra.pantallas->geoUsada[i].pantUsada.ref);
    vdefObra.pantallas->geoUsada[i].pantUsada.ref = cad_duplica("M1");
    result_pantalla_t *rp = (result_pantalla_t *)mem_calloc(1, sizeof(result_pantalla_t));
    rp->planta = (array_t **)mem_calloc(pt->numPlantas, sizeof(array_t *));
    for (uint16_t k = 0; k < pt->numPlantas; k++) rp->planta[k] = arr_Crear(0, elem_PUNTERO, 0);
    vdefObra.pantallas->geoUsada[i].pantUsada.result = rp;
    const uint16_t numHip = obcmb_numHipFrontTotal(vdefObra.datosCalc);
    PruebaPantallaDep w;
    w.numPlantas = pt->numPlantas;
    w.registro.resize(w.numPlantas);
    for (uint16_t k = 0; k < w.numPlantas; k++)
        w.registro[k].push_back(prueba_registro_dep(k, 0, numHip, 2, 2, 3.0 * k, 3.0 * k + 3));
    std::vector<PruebaPantallaDep> deps(vdefObra.pantallas->numGeoUsadas, w);
    char *dep = opath_fichero_obra_tmp(vdefObra.nombre, ".DEP");
    {
        const std::string bytes = prueba_fichero_dep(numHip, deps);
        FILE *f = lc_fopen(dep, "wb", "prueba", __LINE__);
        lc_fwrite(bytes.data(), 1, bytes.size(), f, "prueba", __LINE__);
        lc_fclose(f);
    }
    cad_libera(dep);

    // The floor's wall of that index: one part 3 m by 0.30 on the screen.
    lista_t **contornos = (lista_t **)mem_calloc(1, sizeof(lista_t *));
    contornos[0] = l_crear();
    for (auto [x, y] : {std::pair{20.0, 19.85}, {23.0, 19.85}, {23.0, 20.15}, {20.0, 20.15}})
        l_insertar_cola(p_crea(x, y), contornos[0]);
    pantalla_uni_t *paun = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
    paun->npilares = 1;
    paun->pilares = (bigpilar_t **)mem_calloc(1, sizeof(bigpilar_t *));
    paun->pilares[0] = bp_crea_de_pantalla(NULL, (uint16_t)(i + 1), 1, 21.5, 20, 3.0, 0.3, 0);
    paun->ncontornos = 1;
    paun->contornos = contornos;
    planta_uni_t *pl = ope_GrupoActual;
    l_insertar_cola(paun, pl_pantallas(pl));
    l_insertar_cola(paun->pilares[0], pl_pilares(pl));
    punto_t o = {15, 15}, e = {28, 25};
    esc_CambiaVentanaPantalla(&o, &e);
    pantalla_planta_blanco();
    auto tinta = [] { return pantalla_planta_tinta(19.5, 19.5, 23.5, 20.5); };

    vdefObra.calculada = CIERTO;
    vdefObra.con_resultados = CIERTO;
    prueba_fp_pon_resultados_pilares(CIERTO);
    std::vector<std::string> vistas;
    int durante = -1;
    prueba_vista_mef = [&](const char *titulo, const array_t *, const array_t *, const array_t *, const array_t *,
                           double, double) {
        vistas.push_back(titulo);
        durante = tinta();
    };
    // the leg view's triangles are the walls dialogs' own; the view records its call
    entpil_servicios_t srv = *entpil_servicios();
    srv.mef2d_crea_triangulo = mef2d_crea_triangulo;
    srv.mef2d_libera_triangulo = mef2d_libera_triangulo;
    entpil_registra_servicios(&srv);
    prueba_registra_vista_mef(CIERTO);
    const punto_t p = {21, 20};
    EXPECT_TRUE(opdp_pulsa_esfuerzos(&p, pl, FALSO));
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_NE(vistas[0].find("M1"), std::string::npos) << vistas[0];
    EXPECT_GT(durante, 0) << "highlighted while the view runs";
    EXPECT_EQ(tinta(), 0) << "the highlight is removed";
    EXPECT_TRUE(s_titulos.empty());

    prueba_vista_mef = nullptr;
    prueba_registra_vista_mef(FALSO);
    srv = *entpil_servicios();
    srv.mef2d_crea_triangulo = NULL;
    srv.mef2d_libera_triangulo = NULL;
    entpil_registra_servicios(&srv);
    vdefObra.calculada = FALSO;
    vdefObra.con_resultados = FALSO;
    for (uint16_t k = 0; k < pt->numPlantas; k++) arr_Destruir(rp->planta[k]);
    mem_free(rp->planta);
    mem_free(rp);
    vdefObra.pantallas->geoUsada[i].pantUsada.result = NULL;
    l_extraer(l_buscar(l_condicion_igual, paun, pl_pantallas(pl)), pl_pantallas(pl));
    l_extraer(l_buscar(l_condicion_igual, paun->pilares[0], pl_pilares(pl)), pl_pilares(pl));
    paun_libera(paun, CIERTO);
}

// ---- choosing another job, a new or an old one

struct Respuesta {
    int16_t r;
    std::string carpeta, nombre;
};
std::vector<Respuesta> s_respuestas;
int s_dialogos = 0;
int16_t dialogo(const char *, char *carpeta, char *nombre)
{
    s_dialogos++;
    if (s_respuestas.empty()) return SELO_CANCELADA;
    Respuesta r = s_respuestas.front();
    s_respuestas.erase(s_respuestas.begin());
    if (!r.carpeta.empty()) snprintf(carpeta, VELK_MAX_PATH, "%s", r.carpeta.c_str());
    snprintf(nombre, 256, "%s", r.nombre.c_str());
    return r.r;
}

class Selo : public Traspaso {
protected:
    void SetUp() override
    {
        Traspaso::SetUp();
        // a second job: the test job's files under another name
        std::filesystem::copy_file(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.Q8E"), unidad.en("usr/VELK/Q8W/DATOS/OTRA.Q8E"));
        std::filesystem::copy(unidad.en("usr/VELK/Q8W/DATOS/PRUEBA.DAT"), unidad.en("usr/VELK/Q8W/DATOS/OTRA.DAT"),
                              std::filesystem::copy_options::recursive);
        unidad.pon("VELKTEST", "1");   // the job's boxes go to the test-run log
        selo_pon_dialogo(dialogo);
        s_respuestas.clear();
        s_dialogos = 0;
        // the floor mode's options, as its start makes them: the switch to
        // the column-entry mode ends the floor mode
        if (!confgce_existe()) confgce_crea(Internacional.norma);
    }
    void TearDown() override
    {
        if (confgce_existe()) confgce_libera();
        selo_pon_dialogo(NULL);
        unidad.quita("VELKTEST");
        Traspaso::TearDown();
    }
    std::string sistema(const char *ruta) const
    {
        char r[VELK_MAX_PATH];
        vdir_ruta_sistema(ruta, r, sizeof r);
        return r;
    }
    static std::string ultima()
    {
        char *u = obra_lee_ultima_obra(CIERTO, FALSO);
        std::string s = u != NULL ? u : "(ninguna)";
        cad_libera(u);
        return s;
    }
};

TEST_F(Selo, CancelarDejaLaObraAbierta)
{
    planta_uni_t *antes = ope_GrupoActual;
    EXPECT_EQ(selo_otra_obra('1', 0, pl), -1);
    EXPECT_EQ(s_dialogos, 1);
    EXPECT_NE(mainobra, nullptr);
    EXPECT_STREQ(vdefObra.nombre, OBRA);
    EXPECT_EQ(ope_GrupoActual, antes);
    EXPECT_STREQ(uni_nombreObra, "PRUEBA");
}

TEST_F(Selo, OtraObraSeAbreEnElGrupoUno)
{
    ope_activa_grupo(2, 0, FALSO);
    char carpeta[VELK_MAX_PATH];
    obra_directorio_defecto(carpeta, sizeof carpeta);
    s_respuestas = {{SELO_ABIERTA, carpeta, "OTRA"}};
    EXPECT_EQ(selo_otra_obra('1', 0, ope_GrupoActual), -1);
    EXPECT_STREQ(uni_nombreObra, "OTRA");
    std::string nombre = vdefObra.nombre;   // as the last-job record holds it, in any case
    for (char &c : nombre) c = (char)toupper((unsigned char)c);
    EXPECT_NE(nombre.find("OTRA.Q8E"), std::string::npos) << vdefObra.nombre;
    EXPECT_EQ(ultima(), vdefObra.nombre);
    EXPECT_NE(mainobra, nullptr);
    EXPECT_EQ(ope_nGrupoActual, 1);
}

// With no floor current (no job open) nothing is closed before the chosen
// job opens.
TEST_F(Selo, OtraObraSinPlantaActual)
{
    ope_libera_grupo_actual(FALSO);
    obu_libera(mainobra);
    mainobra = NULL;
    char carpeta[VELK_MAX_PATH];
    obra_directorio_defecto(carpeta, sizeof carpeta);
    s_respuestas = {{SELO_ABIERTA, carpeta, "OTRA"}};
    EXPECT_EQ(selo_otra_obra('1', 0, NULL), -1);
    EXPECT_STREQ(uni_nombreObra, "OTRA");
    EXPECT_NE(mainobra, nullptr);
    EXPECT_EQ(ope_nGrupoActual, 1);
}

// A new job: its folder, one line, for the column-entry mode.
TEST_F(Selo, LaObraNuevaDejaSuCarpeta)
{
    s_respuestas = {{SELO_NUEVA, "\\USR\\VELK\\Q8W\\NUEVAS", ""}};
    EXPECT_EQ(selo_otra_obra('1', 0, pl), -1);
    EXPECT_EQ(lee(SELO_FICHERO_NUEVA), "\\USR\\VELK\\Q8W\\NUEVAS\r\n");
    EXPECT_STREQ(uni_nombreObra, "PRUEBA");   // the column-entry mode makes the job
}

// The switch to the column-entry mode hands it the options of each kind
// ("/ANTIGUA" with the name, the drive and "1" or "0" for removable disks),
// the floor mode taken down and the job record left to the mode.
struct PasoPilares {
    int tipo;
    const char *nombre, *unidad;
    BOOL disquetes;
    std::vector<std::string> opciones;
};
class SeloPaso : public Selo, public testing::WithParamInterface<PasoPilares> {};

TEST_P(SeloPaso, ElPasoAlModoDePilaresLlevaSusOpciones)
{
    const PasoPilares &c = GetParam();
    prueba_fp_entradas_pilares.clear();
    EXPECT_EQ(iniu_pasa_a_pilares(c.tipo, c.nombre, c.unidad, c.disquetes), 1);
    EXPECT_EQ(prueba_fp_entradas_pilares, std::vector<std::vector<std::string>>{c.opciones});
    EXPECT_EQ(progEje, PPILARES);
    EXPECT_EQ(vdefObra.nombre, nullptr);   // the job record is the mode's
}

INSTANTIATE_TEST_SUITE_P(Tipos, SeloPaso,
                         testing::Values(PasoPilares{2, NULL, NULL, FALSO, {"/E"}},
                                         PasoPilares{1, NULL, NULL, FALSO, {"/NUEVA"}},
                                         PasoPilares{0, "VIEJA", "A:", CIERTO, {"/ANTIGUA", "VIEJA", "A:", "1"}},
                                         PasoPilares{0, "VIEJA", "C:", FALSO, {"/ANTIGUA", "VIEJA", "C:", "0"}}));

TEST_F(Selo, ElNombreDeCarpetaSeAceptaComoValido)
{
    char r[VELK_MAX_PATH] = "\\OBRAS";
    int16_t u = 0;
    EXPECT_EQ(selo_comprueba_nombre(r, sizeof r, NULL, &u, 1), 1);
    EXPECT_STREQ(r, "\\OBRAS\\VALIDO");
    char corto[8] = "\\OBRAS";
    EXPECT_EQ(selo_comprueba_nombre(corto, sizeof corto, NULL, &u, 1), 0);
}


// ---- back from the calculation driver

// The run record as the driver writes it, and what is not one.
TEST(RegistroCalculo, LoQueSeLeeYLoQueEstaDanyado)
{
    const std::string m200(200, 'm');
    struct {
        const char *nombre;
        std::string texto;
        bool bien;
        int pasos, fallido;
        int32_t fin;
    } casos[] = {
        {"cinco pasos", "drumel\r\ntakra\t0\t\r\nnoltra\t0\t\r\ngalend\t0\t\r\nkirvo\t0\t\r\nkondra\t0\t\r\nfin\t0\r\n", true, 5,
         -1, 0},
        {"takra 11 no es un fallo", "drumel\ntakra\t11\t\ndorvale\t-1\t\nfin\t4\n", true, 2, 1, 4},
        {"un motivo de 200", "drumel\r\ntakra\t4\t" + m200 + "\r\nfin\t4\r\n", true, 1, 0, 4},
        {"kondra", "drumel\r\ntakra\t0\t\r\nkondra\t4\tArmado imposible\r\nfin\t0\r\n", true, 2, 1, 0},
        {"una senyal", "drumel\r\ntakra\t139\t\r\nfin\t4\r\n\x1a", true, 1, 0, 4},
        {"vacio", "", false, 0, -1, 0},
        {"sin fin: el conductor no acabo", "drumel\r\ntakra\t0\t\r\n", false, 0, -1, 0},
        {"de otro conductor", "foskel\r\nvestrin\t1\t\r\nfin\t4\r\n", false, 0, -1, 0},
        {"algo tras el fin", "drumel\r\nfin\t0\r\ntakra\t4\t\r\n", false, 0, -1, 0},
        {"linea vacia", "drumel\r\n\r\nfin\t0\r\n", false, 0, -1, 0},
        {"sin motivo", "drumel\r\ntakra\t0\r\nfin\t0\r\n", false, 0, -1, 0},
        {"codigo no numerico", "drumel\r\ntakra\tx\t\r\nfin\t0\r\n", false, 0, -1, 0},
        {"codigo largo", "drumel\r\ntakra\t123456\t\r\nfin\t0\r\n", false, 0, -1, 0},
        {"nombre en mayusculas", "drumel\r\nTAKRA\t0\t\r\nfin\t0\r\n", false, 0, -1, 0},
        {"nombre largo", "drumel\r\nnombrelargo\t0\t\r\nfin\t0\r\n", false, 0, -1, 0},
        {"motivo de 201", "drumel\r\ntakra\t4\t" + m200 + "x\r\nfin\t4\r\n", false, 0, -1, 0},
        {"motivo con tabulador", "drumel\r\ntakra\t4\ta\tb\r\nfin\t4\r\n", false, 0, -1, 0},
        {"fin sin codigo", "drumel\r\nfin\t\r\n", false, 0, -1, 0},
    };
    for (const auto &c : casos) {
        ope_registro_calculo_t r;
        EXPECT_EQ(ope_lee_registro_calculo(c.texto.data(), c.texto.size(), &r) != 0, c.bien) << c.nombre;
        if (!c.bien) continue;
        EXPECT_EQ(r.num_pasos, c.pasos) << c.nombre;
        EXPECT_EQ(ope_paso_fallido(&r), c.fallido) << c.nombre;
        EXPECT_EQ(r.fin, c.fin) << c.nombre;
    }
    // more steps than a record holds
    std::string muchos = "drumel\r\n";
    for (int i = 0; i <= OPE_MAX_PASOS_REGISTRO; i++) muchos += "takra\t0\t\r\n";
    muchos += "fin\t0\r\n";
    ope_registro_calculo_t r;
    EXPECT_FALSE(ope_lee_registro_calculo(muchos.data(), muchos.size(), &r));
    // a step's fields as read
    const std::string t = "drumel\r\ngalend\t4\tMecanismo en el nudo 12\r\nfin\t4\r\n";
    ASSERT_TRUE(ope_lee_registro_calculo(t.data(), t.size(), &r));
    EXPECT_STREQ(r.pasos[0].nombre, "galend");
    EXPECT_EQ(r.pasos[0].codigo, 4);
    EXPECT_STREQ(r.pasos[0].motivo, "Mecanismo en el nudo 12");
}

TEST(RegistroCalculo, SoloLaVueltaDelConductor)
{
    char drumel[] = OPE_DRUMEL, mayus[] = "\\USR\\VELK\\WIN32\\DRUMEL.EXE", takra[] = OPE_TAKRA, u[] = "/U";
    char *con[] = {drumel, u}, *may[] = {mayus, u}, *otro[] = {takra, u};
    EXPECT_TRUE(ope_es_vuelta_de_calculo(2, con));
    EXPECT_TRUE(ope_es_vuelta_de_calculo(1, may));
    EXPECT_FALSE(ope_es_vuelta_de_calculo(2, otro));
    EXPECT_FALSE(ope_es_vuelta_de_calculo(0, con));
    EXPECT_FALSE(ope_es_vuelta_de_calculo(1, NULL));
}

// On the calculated example job with its result files: what TRABEX says
// and does for each record the driver may leave.
TEST_F(Calculo, LaVueltaDelConductorDiceQuePasoYDejaLaObraSinCalcular)
{
    struct {
        const char *nombre;
        const char *registro;                 // NULL: no record
        std::vector<std::string> dice;        // in the message ("" none)
        bool calculada, ficheros;             // the job's state and its result files afterwards
    } casos[] = {
        {"todo bien", "drumel\r\ntakra\t0\t\r\nnoltra\t0\t\r\ngalend\t0\t\r\nkirvo\t0\t\r\nkondra\t0\t\r\nfin\t0\r\n", {},
         true, true},
        {"galend", "drumel\r\ntakra\t0\t\r\nnoltra\t0\t\r\ngalend\t4\tMecanismo en el nudo 12\r\nfin\t4\r\n",
         {"galend (c", "digo 4): Mecanismo en el nudo 12.", "La obra queda sin calcular."}, false, false},
        {"sin dorvale", "drumel\r\ntakra\t11\t\r\ndorvale\t-1\t\r\nfin\t4\r\n",
         {"no se puede ejecutar dorvale.", "La obra queda sin calcular."}, false, false},
        {"takra sin motivo", "drumel\r\ntakra\t3\t\r\nfin\t4\r\n", {"takra (c", "digo 3).\n"}, false, false},
        {"kondra", "drumel\r\ntakra\t0\t\r\nnoltra\t0\t\r\ngalend\t0\t\r\nkirvo\t0\t\r\nkondra\t4\tArmado imposible\r\nfin\t0\r\n",
         {"El dimensionado de pilares no ha terminado", "Armado imposible.", "calculada sin resultados"}, true, true},
        {"sin registro", NULL, {"No hay registro del c", "CALCULO.LOG"}, true, true},
        {"danyado", "drumel\r\ntakra\t0\t\r\n", {"El registro del c", "CALCULO.LOG"}, true, true},
    };
    arranca(1);
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        prueba_calcula_obra_abierta([](uint16_t, uint16_t, uint16_t) { return prueba_conjunto_t{{4, 0.2, 0.1}}; });
        vdefObra.con_resultados = FALSO;
        ASSERT_TRUE(vdefObra.calculada);
        ASSERT_TRUE(opath_existe_fichero_obra_tmp(vdefObra.nombre, ".EHP"));
        fin_grabarDatosObra = FALSO;
        const auto registro = unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG");
        std::filesystem::remove(registro);
        if (c.registro != NULL) UnidadPrueba::escribe(registro, c.registro);
        const std::vector<std::string> cajas = cajas_de([&] { ope_vuelta_de_calculo(pl); });
        EXPECT_EQ(cajas.size(), c.dice.empty() ? 0u : 1u);
        const std::string m = cajas.empty() ? "" : cajas[0];
        for (const std::string &d : c.dice) EXPECT_NE(m.find(d), std::string::npos) << d << " en " << m;
        EXPECT_EQ(vdefObra.calculada != 0, c.calculada);
        for (const char *ext : {".EHP", ".EPP"})
            EXPECT_EQ(opath_existe_fichero_obra_tmp(vdefObra.nombre, ext) != 0, c.ficheros) << ext;
        // the state dropped reaches the job file at the end
        EXPECT_EQ(fin_grabarDatosObra != 0, !c.calculada);
    }
}

// The hand-over to the driver deletes a record of an earlier run.
TEST_F(Calculo, LaEntregaAlConductorBorraElRegistroAnterior)
{
    arranca(1);
    const auto registro = unidad.en("usr/VELK/TEMPORAL/CALCULO.LOG");
    UnidadPrueba::escribe(registro, "drumel\r\nfin\t0\r\n");
    EXPECT_EQ(ope_entrega_a_calculo(pl), 0);
    EXPECT_EQ(s_salidas, std::vector<int>{0});
    EXPECT_FALSE(std::filesystem::exists(registro));
}

}  // namespace

// Tests of the joist and hollow-core measurement listings on a two-group
// job (group 1 of one floor, group 2 of three): the three layouts written
// to the listing's file and shown in the listing box (its text read from
// the work file while the box is up, the work file gone after it), lines
// of one name and length merged and kept apart, the summary multiplying
// by each group's floors, the tramadas of the per-panel layout, a name
// on nine lines or more taking one row a line, hollow-core pieces
// narrower than their type listed apart, the floor that cannot be saved
// listing nothing, and the layout dialog.
#include "listforj.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "../../tests/cajas_dialogo.h"
#include "alvplapa.h"
#include "bucledlg.h"
#include "dlgscrol.h"
#include "fdl.h"
#include "refpilbr.h"
#include "viga.h"
#include "momento.h"
#include "obrapath.h"
#include "ope.h"
#include "oplisten.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "progvar.h"
#include "prueba_floorprog_obra.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "tramada.h"
#include "defectos.h"
#include "uni.h"
#include "fichplan.h"
#include "leeplant.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velklist.h"
#include "vigueta.h"

namespace {

std::string T(uint16_t n) { return msg_texto(LISTFORJ_CATALOGO, n); }
std::string formato_texto(uint16_t n, int i)
{
    char b[256];
    return fdl_formatea(b, sizeof b, LISTFORJ_CATALOGO, n, "i", i);
}
std::string formato_texto(uint16_t n, double d)
{
    char b[256];
    return fdl_formatea(b, sizeof b, LISTFORJ_CATALOGO, n, "d", d);
}

// The job's temporary folder and the work files of the listings there.
std::filesystem::path carpeta_tmp()
{
    char *r = opath_fichero_tmp(vdefObra.nombre, "X");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(r, sis, sizeof sis);
    cad_libera(r);
    return std::filesystem::path(sis).parent_path();
}
std::vector<std::filesystem::path> ficheros_trabajo()
{
    std::vector<std::filesystem::path> v;
    std::error_code e;
    for (const auto &f : std::filesystem::directory_iterator(carpeta_tmp(), e))
        if (f.path().filename().string().rfind(LISTFORJ_PREFIJO, 0) == 0) v.push_back(f.path());
    return v;
}

std::string s_visto;   // the listing the box showed

class MedicionForjados : public PruebaPlanta {
protected:
    planta_uni_t *grupos_[3] = {};
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // group 1 of one floor, group 2 of three
        uni_reinicia();
        uni_registra_funciones_planta();   // groups are read and saved as the floor program does
        prueba_fp_grupos_en_selector(grupos_);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        progEje = PUNIDIR;
        tu_carga(TU_NOMBRE_UNI, 0);   // the floor texts of the group switch's prompt
        ope_fija_grupo_actual(1, grupos_[1]);
        rpb_pon_opciones_viguetas(0.1, 0.05, 0, FALSO);
        // group 1: floor type F1 with three joists of type 4 of 4.00 m, one
        // of 4.02 and one of 3.99 (both rounded to the step: 4.00), one of
        // 4.10, a further joist of a double one left out; F2 with one of
        // type 7
        panyo_t *a = unidir(grupos_[1], "F1");
        for (double l : {4.0, 4.0, 4.02, 4.0, 3.99, 4.10}) joist(a, l, 4);
        joist(a, 4.0, 4, 2);
        panyo_t *b = unidir(grupos_[1], "F2");
        joist(b, 5.0, 7);
        // group 2: F1 with two of type 5 of 3.50 m, in one moment group
        panyo_t *c = unidir(grupos_[2], "F1");
        joist(c, 3.5, 0);
        joist(c, 3.5, 0);
        pa_crea_momentos(c, 1);
        pa_asigna_momento(mom_crea(5, 2, 0), 0, c);
        unidad.pon("VELKTEST", "1");   // the box prints on its default file and ends
    }
    void TearDown() override
    {
        di_PonObservadorListado(NULL);
        ope_fija_grupo_actual(0, NULL);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        ple_termina();
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
        uni_reinicia();
        tu_cierra();
        PruebaPlanta::TearDown();
    }
    panyo_t *unidir(planta_uni_t *pl, const char *forjado)
    {
        panyo_t *pa = pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(0, 0), 0.0, NULL, forjado, 5, 10, pl);
        l_insertar_cola(pa, pl_panyos(pl));
        return pa;
    }
    static void joist(panyo_t *pa, double largo, int16_t tipo, char id = 1)
    {
        punto_t o = {0, 0}, e = {largo, 0};
        vigueta_t *vt = vt_crea(p_copia(&o), p_copia(&e), id);
        vt_asigna_momento(tipo, vt);
        if (pa_viguetas(pa) == NULL) pa->viguetas = l_crear();
        l_insertar_cola(vt, pa_viguetas(pa));
    }
    // The listing printed into its file, as the user reads it.
    std::string a_fichero(int modo, int tipo = LISTFORJ_MEDICION_VIGUETAS)
    {
        planta_uni_t *pl = listforj_imprime(modo, tipo, 1, 2, CIERTO, &vdefObra, grupos_[1]);
        EXPECT_EQ(pl, ope_GrupoActual);
        EXPECT_EQ(ope_nGrupoActual, 1);
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(listforj_fichero_salida(tipo, &vdefObra).c_str(), sis, sizeof sis);
        return UnidadPrueba::lee(sis);
    }
};

TEST_F(MedicionForjados, PorTiposDeForjadoAFichero)
{
    const std::string t = a_fichero(LISTFORJ_TIPO_FORJADO);
    for (const std::string &e : std::vector<std::string>{
             T(LISTFORJ_T_TITULO_VIGUETAS), "Grupo 1:", "Grupo 2:", "Forjado F1", "Forjado F2",
             "Intereje: 70 cm   Canto: 30 cm   Ancho del nervio: 12 cm",
             T(LISTFORJ_T_VIGUETA), T(LISTFORJ_T_TOTAL_PLANTA),
             "20.00",          // 5 joists of 4.00 m: 4.02 and 3.99 rounded to the step share their line
             "4.10",           // a line of its own
             "5.00",           // F2
             "21.00",          // group 2: 2 x 3.50 over 3 floors
             formato_texto(LISTFORJ_T_CAPTION_PLANTAS, 3),
         })
        EXPECT_NE(t.find(e), std::string::npos) << e << "\n" << t;
    EXPECT_EQ(t.find(T(LISTFORJ_T_PANYO).substr(0, 4)), std::string::npos) << t;   // no panel titles
    EXPECT_LT(t.find("Grupo 1:"), t.find("Grupo 2:"));
}

TEST_F(MedicionForjados, PorPanyosAFichero)
{
    const std::string t = a_fichero(LISTFORJ_POR_PANYOS);
    // group 1's panels are 1 and 2 of its floor, group 2's is 1 of its own
    const size_t g2 = t.find("Grupo 2:");
    ASSERT_NE(g2, std::string::npos) << t;
    EXPECT_NE(t.find(formato_texto(LISTFORJ_T_PANYO, 1)), std::string::npos) << t;
    EXPECT_NE(t.find(formato_texto(LISTFORJ_T_PANYO, 2)), std::string::npos) << t;
    EXPECT_LT(t.find(formato_texto(LISTFORJ_T_PANYO, 2)), g2);
    EXPECT_NE(t.find(formato_texto(LISTFORJ_T_PANYO, 1), g2), std::string::npos) << t;
}

// The summary takes every group's floor as the selector holds it; a name's
// lines merge whatever their length and count the floors of their group.
TEST_F(MedicionForjados, ResumenDeLaObraAFichero)
{
    const std::string t = a_fichero(LISTFORJ_RESUMEN_OBRA);
    EXPECT_EQ(t.find("Grupo 1:"), std::string::npos) << t;
    for (const std::string &e : std::vector<std::string>{
             "24.10",                        // type 4: 5 x 4.00 + 4.10, one line
             "21.00",                        // type 5: 2 x 3.50 x 3 floors
             formato_texto(LISTFORJ_T_RESUMEN_OBRA, 5.0 + 24.10 + 21.0),
         })
        EXPECT_NE(t.find(e), std::string::npos) << e << "\n" << t;
    EXPECT_NE(t.find("   6"), std::string::npos) << t;   // the count of type 5: 2 x 3
}

// Per panel with the tramada switch on: the panels of a floor's tramadas
// are listed by tramada (tables in the order of their titles) and not
// again by panel; a floor without tramadas is listed by panel.
TEST_F(MedicionForjados, PorTramadas)
{
    array_t *t = arr_Crear(0, elem_PUNTERO, 0);
    tram_anyade("TB", 1, t);
    tram_anyade("TA", 2, t);
    pl_asigna_tramadas(t, grupos_[1]);   // the floor frees it
    nodo_lista_t *n = l_primero(pl_panyos(grupos_[1]));
    pa_asigna_id_tramada(1, (panyo_t *)l_dato(n));                                  // F1 in TB
    pa_asigna_id_tramada(2, (panyo_t *)l_dato(l_siguiente(n, pl_panyos(grupos_[1]))));   // F2 in TA
    ASSERT_TRUE(def_asigna_entero_linea(65, 1));
    const std::string x = a_fichero(LISTFORJ_POR_PANYOS);
    def_asigna_entero_linea(65, 0);
    const size_t ta = x.find("Tramada TA"), tb = x.find("Tramada TB"), g2 = x.find("Grupo 2:");
    ASSERT_NE(ta, std::string::npos) << x;
    ASSERT_NE(tb, std::string::npos) << x;
    EXPECT_LT(ta, tb);
    EXPECT_LT(tb, g2);
    EXPECT_EQ(x.substr(0, g2).find(formato_texto(LISTFORJ_T_PANYO, 1)), std::string::npos) << x;
    EXPECT_NE(x.find(formato_texto(LISTFORJ_T_PANYO, 1), g2), std::string::npos) << x;
    EXPECT_LT(x.find("Forjado F2"), x.find("Forjado F1"));   // TA's table first
}

// On screen the listing is shown in the listing box from the run's own
// work file, deleted once the box is closed.
TEST_F(MedicionForjados, EnPantallaLaCajaMuestraElListado)
{
    s_visto.clear();
    di_PonObservadorListado([](qdlog, qevt) -> int16_t {
        const auto v = ficheros_trabajo();
        if (s_visto.empty() && v.size() == 1) s_visto = UnidadPrueba::lee(v[0]);
        return 1;
    });
    for (int modo : {LISTFORJ_TIPO_FORJADO, LISTFORJ_POR_PANYOS, LISTFORJ_RESUMEN_OBRA}) {
        s_visto.clear();
        planta_uni_t *pl = listforj_imprime(modo, LISTFORJ_MEDICION_VIGUETAS, 1, 2, FALSO, &vdefObra, grupos_[1]);
        EXPECT_EQ(pl, ope_GrupoActual);
        EXPECT_NE(s_visto.find(T(LISTFORJ_T_TITULO_VIGUETAS)), std::string::npos) << modo << "\n" << s_visto;
        EXPECT_NE(s_visto.find("F1"), std::string::npos) << modo << "\n" << s_visto;
        EXPECT_EQ(s_visto.find("Grupo 2:") != std::string::npos, modo != LISTFORJ_RESUMEN_OBRA) << modo;
        EXPECT_EQ(s_visto.find(formato_texto(LISTFORJ_T_PANYO, 2)) != std::string::npos, modo == LISTFORJ_POR_PANYOS)
            << modo;
        EXPECT_TRUE(ficheros_trabajo().empty()) << modo;
    }
}

// A name on nine lines or more takes one row a line; on fewer, its lines
// share one row as cell lines.
TEST_F(MedicionForjados, FilasDeUnNombreRepetido)
{
    listForj_panyo t{"F1", 12, 30, 70, "", {}};
    for (int i = 0; i < 9; i++) listforj_anyade_linea(&t, LISTFORJ_TIPO_FORJADO, 4, "    4", 3.0 + i, 1);
    listforj_anyade_linea(&t, LISTFORJ_TIPO_FORJADO, 5, "    5", 2.0, 1);
    listforj_anyade_linea(&t, LISTFORJ_TIPO_FORJADO, 5, "    5", 1.0, 1);
    listforj_ordena(&t);
    ASSERT_EQ(t.elementos.size(), 11u);
    EXPECT_EQ(t.elementos[9].longitud, 1.0);   // by type, then by length
    listado_t *l = vlist_abre_listado("\\FILAS.LST", VELKLIST_COMPRIMIDO_SEGUN_ANCHO);
    ASSERT_NE(l, nullptr);
    listforj_tablas_t tablas{t};
    listforj_imprime_grupo(l, &tablas, LISTFORJ_TIPO_FORJADO, LISTFORJ_MEDICION_VIGUETAS, 1, 1, &vdefObra);
    vlist_cierra_listado(l);
    const std::string x = UnidadPrueba::lee(unidad.en("FILAS.LST"));
    // the table's cell records: type 4's lines on rows 1 to 9, type 5's two
    // lines on row 10 as lines 0 and 1
    EXPECT_NE(x.find("\r\n9\r\n2\r\n0\r\n"), std::string::npos) << x;    // row 9, count column, line 0
    EXPECT_NE(x.find("\r\n10\r\n2\r\n1\r\n"), std::string::npos) << x;   // row 10, count column, line 1
    EXPECT_EQ(x.find("\r\n1\r\n2\r\n1\r\n"), std::string::npos) << x;    // type 4 never on a second line
}

TEST_F(MedicionForjados, PiezasDeAlveoplacas)
{
    panyo_t *pa = pa_crea(PANYO_ALVEOPLACA, 0, 0, 0.3, p_crea(0, 0), 0.0, NULL, NULL, 0, 0, grupos_[1]);
    l_insertar_cola(pa, pl_panyos(grupos_[1]));
    alv_panyo_t *alv = prueba_alveoplaca(pa);
    const uint16_t ancho = (uint16_t)(alvplapa_ancho_placa_mm(alv) / 10);
    const punto_t o = {0, 0}, e = {6.0, 0}, e2 = {6.004, 0};
    const punto_t b[2] = {{0, 0}, {6.0, 0}};
    for (const auto &[fin, cm] : std::vector<std::pair<punto_t, uint16_t>>{
             {e, ancho}, {e2, ancho}, {e, (uint16_t)(ancho - 40)}})   // 6.004 is 6.00 too; one narrower
        alvplapa_anyade_elemento(alv, &o, &fin, cm, b, 1)->indice_alveoplaca = ALV_INDICE_ESPECIAL;
    const std::string t = a_fichero(LISTFORJ_TIPO_FORJADO, LISTFORJ_MEDICION_ALVEOPLACAS);
    EXPECT_NE(t.find(T(LISTFORJ_T_TITULO_ALVEOPLACAS)), std::string::npos) << t;
    EXPECT_NE(t.find(T(LISTFORJ_T_PIEZA)), std::string::npos) << t;
    EXPECT_NE(t.find("(" + T(LISTFORJ_T_ANCHO) + ":" + std::to_string(ancho - 40) + ")"), std::string::npos) << t;
    EXPECT_NE(t.find("12.00"), std::string::npos) << t;   // two pieces of 6.00 m on one line
    EXPECT_EQ(t.find("Grupo 2:"), std::string::npos) << t;   // no hollow-core panel there: no heading
}

// A floor that cannot be saved (its file's temporary name taken by a
// folder) lists nothing, says so and stays current with its edits.
TEST_F(MedicionForjados, PlantaQueNoSeGrabaNoSeLista)
{
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema("\\OBRAS\\CASA.DAT\\GR001.TMP", ruta, sizeof ruta);
    std::filesystem::create_directories(std::filesystem::path(ruta) / "dentro");
    pl_asigna_hayCambios(grupos_[1], CIERTO);
    vdef_calcula_recubrimientos();   // the floor's check needs the job's minimum sizes
    planta_uni_t *pl = nullptr;
    const std::string m = prueba_mensajes_test(unidad, [&] {
        pl = listforj_imprime(LISTFORJ_TIPO_FORJADO, LISTFORJ_MEDICION_VIGUETAS, 1, 2, CIERTO, &vdefObra, grupos_[1]);
    });
    std::filesystem::remove_all(ruta);
    EXPECT_NE(m.find(msg_texto(OPL_RECURSOS, OPL_TEXTO_NO_GRABADA)), std::string::npos) << m;
    EXPECT_EQ(pl, grupos_[1]);
    EXPECT_EQ(ope_GrupoActual, grupos_[1]);
    EXPECT_NE(pl_hayCambios(grupos_[1]), 0);
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(listforj_fichero_salida(LISTFORJ_MEDICION_VIGUETAS, &vdefObra).c_str(), sis, sizeof sis);
    EXPECT_FALSE(std::filesystem::exists(sis));
}

// The layout dialog: its title and option texts by kind; the choice made
// and the group range typed (the last one cut to the job's groups) give
// the listing; cancelled, nothing is listed.
TEST_F(MedicionForjados, DialogoDeDisposicionYGrupos)
{
    auto corre = [&](std::vector<GuionPrueba::paso_t> pasos, int tipo) {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (auto &p : pasos) guion.paso(p);
        planta_uni_t *pl = listforj_listado_medicion(tipo, &vdefObra, grupos_[1]);
        guion.quita();
        return pl;
    };
    auto texto = [](int16_t id) { return std::string(dlg_GetTextoItem(dlg_GetItem(dlg_GetDlogPtr(), id))); };
    auto teclea = [](int16_t id, const char *t) {
        return [id, t] { dlg_SetTextoItem(dlg_GetDlogPtr(), dlg_GetItem(dlg_GetDlogPtr(), id), t); };
    };
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(listforj_fichero_salida(LISTFORJ_MEDICION_VIGUETAS, &vdefObra).c_str(), sis, sizeof sis);
    std::vector<std::string> vistos;
    const std::string U = "/usr/VELK/BRALDEN/UNIDIR";

    // cancelled: nothing listed
    EXPECT_EQ(corre({[&] {
                         vistos = {texto(0), texto(1), texto(2), texto(3), texto(4)};
                         GuionPrueba::clic_id(6);
                     }},
                    LISTFORJ_MEDICION_VIGUETAS),
              grupos_[1]);
    EXPECT_EQ(vistos, std::vector<std::string>({msg_texto(U.c_str(), 951), msg_texto(U.c_str(), 952),
                                                msg_texto(U.c_str(), 953), "1", "2"}));
    EXPECT_FALSE(std::filesystem::exists(sis));

    // the summary of groups 2 to 9 (cut to 2): no group headings; the box's
    // text read from the work file while it is up
    di_PonObservadorListado([](qdlog, qevt) -> int16_t {
        const auto v = ficheros_trabajo();
        if (s_visto.empty() && v.size() == 1) s_visto = UnidadPrueba::lee(v[0]);
        return 1;
    });
    s_visto.clear();
    corre({[&] {
               GuionPrueba::clic_id(2);
               teclea(3, "2")();
               teclea(4, "9")();
               GuionPrueba::clic_id(5);
           }},
          LISTFORJ_MEDICION_VIGUETAS);
    EXPECT_NE(s_visto.find(formato_texto(LISTFORJ_T_RESUMEN_OBRA, 5.0 + 24.10 + 21.0)), std::string::npos) << s_visto;
    EXPECT_EQ(s_visto.find("Grupo 1:"), std::string::npos) << s_visto;

    // per floor type, group 2 only
    s_visto.clear();
    corre({[&] {
               teclea(3, "2")();
               GuionPrueba::clic_id(5);
           }},
          LISTFORJ_MEDICION_VIGUETAS);
    EXPECT_EQ(s_visto.find("Grupo 1:"), std::string::npos) << s_visto;
    EXPECT_NE(s_visto.find("Grupo 2:"), std::string::npos) << s_visto;

    // the hollow-core kind names its first layout by plate type
    corre({[&] {
               vistos = {texto(0)};
               GuionPrueba::clic_id(6);
           }},
          LISTFORJ_MEDICION_ALVEOPLACAS);
    EXPECT_EQ(vistos, std::vector<std::string>({msg_texto(U.c_str(), 1760)}));
}

}  // namespace

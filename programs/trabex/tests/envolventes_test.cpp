// TRABEX's results row on the calculated example job whose group 2 carries
// the force envelopes of its beams (prueba_fuerzas_vigas.h: each bar sags
// 3 at mid-span, its shear from +2 to -2, one bar a beam).  Menu 1 row 6
// opens the results box, which offers the beam envelopes; the view's
// dialog accepted, a click on the beam (0, 0)-(5.5, 0) shows its
// alignment's envelopes: the picture taken while the view shows them (the
// build of TRABEX that pictures it) has the sagging moment in colour 13
// half a metre a unit off the axis at mid-span (1.5 m above it), and the
// plan without the view has nothing there; the values box at the pointer
// shows in the reference texts' background beside it (over the curve's
// left half).  The second button removes
// the view and reopens the dialog, cancelled: the option ends, the box
// comes up again and is cancelled; the run ends with exit code 0 and says
// nothing is missing.  Headless and on X11.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <filesystem>
#include <vector>
#include <string>

#include "tipopl.h"
#include "confgce.h"
#include "datosobr.h"
#include "dienv.h"
#include "dlgcomp.h"
#include "dxcolor.h"
#include "fichplan.h"
#include "leeplant.h"
#include "ope.h"
#include "opciones.h"
#include "plantesp.h"
#include "progvar.h"
#include "prueba_fp_grupos.h"
#include "prueba_fpl.h"
#include "lumbra.h"
#include "plenvol.h"
#include "prueba_informes.h"
#include "prueba_perifericos.h"
#include "imprplanent.h"
#include "tipopl.h"
#include "selport.h"
#include "dgselpor.h"
#include "dgetivig.h"
#include "defplano_opc.h"
#include "etiplano.h"
#include "obragrup.h"
#include "prueba_porticos_obra.h"
#include "servicios.h"
#include "testce.h"
#include "textuni.h"
#include "uni.h"
#include "velkmsg.h"
#include "fpe.h"
#include "fobra.h"
#include "grupo_ejemplo.h"
#include "aliviga.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_fuerzas_vigas.h"
#include "prueba_sesion.h"
#include "prueba_sesion_captura.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "ventanas_sesion.h"

namespace {

const int16_t DIALOGO_OPCIONES = 212;
// The listings box's row of the beam label sheets on the example job with
// group 2's frames.
const int16_t FILA_ETIQUETAS = 5;

// Group grupo's frame file as the beam design leaves it: one calculated
// frame a beam line, with as many spans of 4 m as the line's beams, a
// column at every node, a bottom bar and a stirrup set; false when a record
// cannot be written.
bool porticos_de_grupo(const char *obra, uint16_t numGrupos, uint16_t grupo, const std::vector<uint16_t> &vanos)
{
    vig_borra_fichero_porticos(obra);
    if (!vig_abre_fichero_porticos(obra)) return false;
    vig_graba_num_grupos(numGrupos);
    struct opciones o{};
    o.recLat = o.recSup = o.recInf = o.recLat_cim = o.recSup_cim = o.recInf_cim = 0.03;
    o.recMecSup = o.recMecInf = o.recMecSup_cim = o.recMecInf_cim = 0.04;
    o.sepHorMin = o.sepVerMin = 0.02;
    o.LongMaxBarras = 12;
    o.DiamMaxVib = 0.05;
    o.fck = 250, o.Ec = 300000, o.fck_cim = 250, o.Ec_cim = 300000;
    o.modo_union_barras = 1;
    bool bien = vig_graba_opciones(&o);
    for (size_t j = 0; j < vanos.size(); j++) {
        const uint16_t n = vanos[j];
        struct portico *p = prueba_portico_crea(n, 4.0, 3.0 * grupo, "V1");
        for (uint16_t i = 0; i < p->numVigas; i++) {
            p->tramo[i].calculado = CIERTO;
            p->tramo[i].indNudoOrg = i, p->tramo[i].indNudoExt = (uint16_t)(i + 1);
            prueba_portico_pilar(p, i, 0.0, 0.30, ("P" + std::to_string(i + 1)).c_str());
        }
        if (n > 0) prueba_portico_pilar(p, (uint16_t)(n - 1), 4.0, 0.30, ("P" + std::to_string(n + 1)).c_str());
        prueba_portico_barra(p, BARRA_POS, 0.15, 3.85, 3);
        prueba_portico_estribo(p, 0, 0.15, 1.20);
        bien = vig_graba_portico(p, grupo, (uint16_t)(j + 1)) && bien;
        vig_libera_portico(p);
    }
    vig_graba_num_porticos_grupo(grupo, (uint16_t)vanos.size());
    vig_cierra_fichero_porticos();
    return bien;
}

class TrabexEnvolventes : public SesionEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    // The example job calculated, with the force files of group 2's beams.
    void calcula()
    {
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
        ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
        ASSERT_TRUE(con_obra_ejemplo([](obra_t &o) {
            EXPECT_TRUE(prueba_fuerzas_vigas_grupo(2, 3.0, 2.0));
            EXPECT_TRUE(fpe_existen(&o, FALSO)) << "the force files written";
            EXPECT_TRUE(o.calculada);
        }));
        // the group as the program reads it: its alignments with their data
        planta_uni_t *pl = lee_grupo_ejemplo(2);
        ASSERT_NE(pl, nullptr);
        int con_datos = 0;
        for (uint32_t k = 0; pl_alivigas(pl) != NULL && k < arr_GetNumElementos(pl_alivigas(pl)); k++)
            con_datos += alvi_tiene_datos((aliviga_t *)arr_GetPuntero(pl_alivigas(pl), k)) ? 1 : 0;
        const int rehacer = pl_rehacer_alivigas(pl);
        suelta_grupo_ejemplo(pl);
        EXPECT_GT(con_datos, 0);
        EXPECT_EQ(rehacer, 0);
    }
    ResultadoSesion corre_captura(const GuionSesion &g, const char *ventanas)
    {
        std::filesystem::remove(unidad.en("SESIONES/DATOS/ENVOLV.PNG"));
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon(CONF_CAPTURA, "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", "120", TRABEX_CAPTURAS, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES, CONF_CAPTURA_ZONAS, CONF_CAPTURA_PNG,
                                        PRUEBA_CAPTURA_ENVOLVENTES_ZONAS},
                                       ventanas);
    }
};

TEST_P(TrabexEnvolventes, LaCajaDaLasEnvolventesDeLaVigaPicada)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula());
    GuionSesion g;
    g.registro(en_menu(1)).menu(6, 37).clic_item(-1, 0);   // the box: beam envelopes
    g.clic_aceptar(DIALOGO_OPCIONES);
    g.clic_en_planta(2.75, 0.0);
    g.puntero_en_planta(2.75, 0.5);
    g.puntero_en_planta(2.75, 0.5).pulsa_aqui('2');          // the view removed, the dialog again
    g.clic_cancelar(DIALOGO_OPCIONES);
    g.puntero_en_planta(2.75, 2.5).clic_aceptar(-1);        // the box again: its one button, cancel
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre_captura(g, GetParam());
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];
    ASSERT_FALSE(r.ficheros[PRUEBA_CAPTURA_ENVOLVENTES_ZONAS].empty()) << "no picture while the view shows" << r.ficheros[MENSAJES] << r.ficheros[MENSAJES];
    const CapturaPlano vista(r.ficheros[PRUEBA_CAPTURA_ENVOLVENTES_ZONAS], PRUEBA_CAPTURA_ENVOLVENTES_PNG);
    ASSERT_TRUE(vista.leida());
    const uint32_t m_mas = pal_Color(13) & 0xFFFFFF;
    auto tiene = [&](const CapturaPlano &c, double x, double y, uint32_t color) {
        for (uint32_t v : c.zona(x, y, 0.08))
            if ((v & 0xFFFFFF) == color) return true;
        return false;
    };
    // the parabola 4 m t (1 - t) half a metre a unit above the axis (its
    // left half under the values box the pointer shows)
    for (double x : {2.75, 3.5, 4.5}) {
        const double t = x / 5.5, y = 0.5 * 4.0 * 3.0 * t * (1.0 - t);
        EXPECT_TRUE(tiene(vista, x, y, m_mas)) << "the sagging moment at x = " << x;
        EXPECT_FALSE(tiene(vista, x, y + 0.6, m_mas)) << "nothing above it at x = " << x;
    }
    // the values box at the pointer, in the reference texts' background
    bool caja = false;
    for (double x = 1.0; x <= 2.7 && !caja; x += 0.1)
        for (double y = 0.0; y <= 1.2 && !caja; y += 0.1) caja = tiene(vista, x, y, pal_Color(14) & 0xFFFFFF);
    EXPECT_TRUE(caja) << "the values box beside the pointer";
    // the same plan without the view
    GuionSesion g0;
    g0.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r0 = corre(g0, GetParam(), SESION_CAPTURA | SESION_CON_LIMITE);
    ASSERT_EQ(r0.codigo, 0) << r0.ficheros[ERRORES];
    const CapturaPlano sin(r0);
    ASSERT_TRUE(sin.leida());
    for (double x : {1.0, 2.75, 4.5}) {
        const double t = x / 5.5, y = 0.5 * 4.0 * 3.0 * t * (1.0 - t);
        EXPECT_FALSE(tiene(sin, x, y, m_mas)) << "the plan without the view at x = " << x;
    }
    bool fondo = false;
    for (double x = 1.0; x <= 2.7 && !fondo; x += 0.1)
        for (double y = 0.0; y <= 1.2 && !fondo; y += 0.1) fondo = tiene(sin, x, y, pal_Color(14) & 0xFFFFFF);
    EXPECT_FALSE(fondo) << "no box without the view";
}

// The shell's test pass LIST_ENVOLVENTES on the calculated example job,
// in-process, with the plans environment TRABEX registers at its start
// (selport's run slots, the construction drawings' envelope sheets,
// LUMBRA's composition): the sheets of every beam line of every group, each
// drawn by the envelope sheets on the force files into its own plot file;
// group 2's sheets name their column supports (beam lines of two and three
// spans: "P1 P2", "P1 P4 P7") and the last sheet's plot file (kept aside by
// the composition's hook, the run deletes its plot files after it) holds
// the sheet; each drawing of the composition list is named after its plan,
// group and frame and titled with text 2264.  The composition goes to the job's own folder, none is made
// where the program runs.
TEST_F(TrabexEnvolventes, LasHojasDeEnvolventesDelEjemplo)
{
    ASSERT_NO_FATAL_FAILURE(calcula());
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    progEje = PUNIDIR;
    uni_reinicia();
    ope_reinicia();
    ASSERT_TRUE(prueba_fp_abre_obra("EJEMPLO"));
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);
    prueba_instala_perifericos(unidad);
    selport_registra_servicios(nullptr);
    dienv_registra();
    {   // the views' plan lists, callback tables, plans entry and sheet builders, as TRABEX fills them
        selport_servicios_t v = *selport_servicios();
        v.tpl_nombre_fichero = imprplan_ext_lista_planos;
        v.tpl_lee_tipo_plano = tpl_lee_tipo_plano;
        v.tpl_graba_tipo_plano = tpl_graba_tipo_plano;
        v.fnc_crea_envolventes = fncplano_crea_envolventes;
        v.fnc_crea_etiquetas = fncplano_crea_etiquetas;
        v.fnc_libera = fncplano_libera;
        v.impr_lanza_planos = imprplan_planos;
        v.pln_plano_envol_vigas = pln_plano_envol_vigas;
        v.pln_plano_etiq_vigas = pln_plano_etiq_vigas;
        selport_registra_servicios(&v);
    }
    lumbra_registra_composicion();
    // a sheet drawn: its width, the supports it named
    static std::vector<std::string> hojas;
    hojas.clear();
    selport_servicios_t s = *selport_servicios();
    static int (*dibuja)(aliviga_t *, int16_t, array_t *, const pl_envol_vigas_t *, planta_uni_t *);
    dibuja = s.dibenv_dibuja_envolvente;
    s.dibenv_dibuja_envolvente = [](aliviga_t *a, int16_t n, array_t *e, const pl_envol_vigas_t *p, planta_uni_t *pl) {
        const int ancho = dibuja(a, n, e, p, pl);
        std::string h = std::to_string(pl_nGrupo_planta(pl)) + ":" + std::to_string(ancho);
        for (int i = 0; i < dienv_num_rotulos(); i++) h += std::string(" ") + dienv_rotulo(i)->ref;
        hojas.push_back(h);
        return ancho;
    };
    selport_registra_servicios(&s);
    // the plot files as the composition finds them
    static std::filesystem::path guardados, planos;
    guardados = unidad.en("guardados");
    planos = unidad.en("usr/VELK/PLANOS");
    std::filesystem::create_directories(guardados);
    lumbra_pon_gancho([](const char *) -> BOOL {
        std::error_code ec;
        for (auto &e : std::filesystem::recursive_directory_iterator(planos, ec))
            if (e.path().extension() == ".FPL" && e.path().filename().string()[0] == 'N')
                std::filesystem::copy_file(e.path(), guardados / e.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing, ec);
        return CIERTO;
    });
    testce_inicia();
    ASSERT_TRUE(testce_lee_opcion("LIST_ETIQ_ENV:LIST_ENVOLVENTES"));
    planta_uni_t *pl = ope_activa_grupo(2, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    const std::string perfil = prueba_perfil_impresoras(unidad);
    EntornoPrueba entorno("VELK_IMPRESORAS", perfil.c_str());
    const std::vector<std::string> cajas = prueba_informes([&] { testce_listados(&pl); });
    lumbra_pon_gancho(NULL);
    testce_inicia();
    EXPECT_EQ(cajas.size(), 1u) << "the composition's note alone";
    int grupo2 = 0;
    bool nombrada = false;
    for (const std::string &h : hojas) {
        if (h.rfind("2:", 0) != 0) continue;
        grupo2++;
        EXPECT_GT(std::stoi(h.substr(2)), 0) << h;
        nombrada = nombrada || h.find(" P") != std::string::npos;
    }
    EXPECT_GT(grupo2, 0) << "group 2's beam lines drawn";
    std::string todas;
    for (const std::string &h : hojas) todas += h + "\n";
    EXPECT_TRUE(nombrada) << "a column support named\n" << todas;
    for (const char *nombres : {":140 P1 P2\n", ":180 P1 P4 P7\n", ":180 P3 P6 P9\n"})
        EXPECT_NE(todas.find(nombres), std::string::npos) << nombres << "\n" << todas;
    // one drawing of the composition list a sheet drawn, in the same order
    const std::string lista = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    std::vector<std::string> fpl;
    for (size_t i = lista.find(".FPL"); i != std::string::npos; i = lista.find(".FPL", i + 1)) {
        const size_t b = lista.find_last_of("\\/", i);
        fpl.push_back(lista.substr(b + 1, i - b - 1));
    }
    EXPECT_EQ(fpl.size(), hojas.size());
    ASSERT_FALSE(fpl.empty());
    // named "N<plan><group index><frame index>", titled with text 2264:
    // group 2's first beam line is frame 0 of group index 2
    for (const std::string &n : fpl) EXPECT_TRUE(n.size() == 8 && n.rfind("N01", 0) == 0) << n;
    const size_t n0102000 = lista.find("N0102000.FPL");
    ASSERT_NE(n0102000, std::string::npos) << lista;
    const size_t finTitulo = lista.rfind("\r\n", n0102000);   // the line before the path
    const size_t inicioTitulo = lista.rfind("\r\n", finTitulo - 1) + 2;
    EXPECT_EQ(lista.substr(inicioTitulo, finTitulo - inicioTitulo), "Envolventes 1 - grupo 2 - p\xA2rtico 0");
    // the last sheet, the line of three spans on P3, P6 and P9: each
    // diagram names the three columns, each named at a point with one mark
    // of 1.75 mm; the three diagrams' titles
    ASSERT_EQ(hojas.back().substr(hojas.back().find(' ')), " P3 P6 P9");
    ASSERT_TRUE(std::filesystem::exists(guardados / (fpl.back() + ".FPL"))) << fpl.back();
    const prueba_fpl_t hoja = prueba_lee_fpl(("/guardados/" + fpl.back() + ".FPL").c_str());
    EXPECT_TRUE(hoja.completo);
    std::map<std::string, int> textos;
    for (const prueba_texto_fpl_t &t : hoja.textos) textos[t.texto]++;
    for (const char *n : {"P3", "P6", "P9"}) EXPECT_EQ(textos[n], 3) << n;
    for (const char *n : {"Momentos", "Cortantes", "Torsiones"}) EXPECT_EQ(textos[n], 1) << n;
    int marcas = 0;
    for (const auto &l : hoja.lineas)
        marcas += std::fabs(l[0] - l[2]) < 1e-9 && std::fabs(std::fabs(l[3] - l[1]) - 0.00175) < 1e-6;
    EXPECT_EQ(marcas, 9) << "one mark a support and diagram";
    // the composition in the job's own folder, nothing made where the program runs
    bool edi = false;
    for (auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr/VELK/Q8W/DATOS")))
        edi = edi || e.path().filename() == "LUMBRA.EDI";
    EXPECT_TRUE(edi);
    EXPECT_FALSE(std::filesystem::exists("EJEMPLO.DAT"));
    selport_registra_servicios(nullptr);
    tu_cierra();
    progEje = 0;
    msg_selecciona_catalogo(NULL, -1);
    prueba_fp_cierra_obra();
}

// The shell's test pass LIST_ETIQUETAS on the calculated example job,
// in-process, with what TRABEX registers at its start (the frame file's
// services of the label run, the label record's filler, the plans
// environment): group 2's beam lines, their frames stored as the beam
// design leaves them, labelled floor by floor (the plan record asks for
// group 2 alone, per floor).  Every floor of the group gets one drawing a
// beam of each beam line, as many as the run's slots count, named
// "T<floor><frame index><beam>" and titled with text 2265 (the label's
// number counted over the floor); the family in the list announces the
// drawings it holds, and each plot file holds its label.
TEST_F(TrabexEnvolventes, LasEtiquetasDeUnGrupoPlantaAPlanta)
{
    ASSERT_NO_FATAL_FAILURE(calcula());
    uint16_t numGrupos = 0;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) { numGrupos = o.numGrupos; }));
    ASSERT_GE(numGrupos, 2);
    planta_uni_t *g2 = lee_grupo_ejemplo(2);
    ASSERT_NE(g2, nullptr);
    std::vector<uint16_t> vanos;   // beams of each beam line of group 2
    for (uint32_t k = 0; pl_alivigas(g2) != NULL && k < arr_GetNumElementos(pl_alivigas(g2)); k++)
        vanos.push_back((uint16_t)alvi_num_vigas((aliviga_t *)arr_GetPuntero(pl_alivigas(g2), k)));
    suelta_grupo_ejemplo(g2);
    const uint16_t lineas = (uint16_t)vanos.size();
    ASSERT_GT(lineas, 0);
    ASSERT_TRUE(porticos_de_grupo(OBRA_EJEMPLO, numGrupos, 2, vanos));
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    progEje = PUNIDIR;
    uni_reinicia();
    ope_reinicia();
    ASSERT_TRUE(prueba_fp_abre_obra("EJEMPLO"));
    msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);
    prueba_instala_perifericos(unidad);
    selport_registra_servicios(nullptr);
    trabex_registra_servicios();
    lumbra_registra_composicion();
    // the plan record: group 2 alone, floor by floor
    selport_servicios_t s = *selport_servicios();
    static int32_t (*lanza)(const char *, const char *, obra_t *, int16_t, int16_t, const int16_t *, const char *,
                            char *const *, char *const *, int32_t, const char *, int16_t, const char *, fncPlanos *);
    lanza = s.impr_lanza_planos;
    ASSERT_NE(lanza, nullptr);
    static std::vector<int32_t> porPlanta;   // labels a floor of each beam line, as the slots count them
    porPlanta.clear();
    // the pass's own list changed before the entry reads it: group 2 alone, floor by floor
    s.impr_lanza_planos = [](const char *dirBase, const char *nombreObra, obra_t *obra, int16_t numGrupos,
                             int16_t numPlantas, const int16_t *porGrupo, const char *titulo, char *const *grupos,
                             char *const *plantas, int32_t prog, const char *carpetaLista, int16_t modo,
                             const char *carpetaComposicion, fncPlanos *f) -> int32_t {
        tipo_plano_t t{};
        EXPECT_TRUE(tpl_lee_tipo_plano(nombreObra, carpetaLista, "LPQ", &t, INT32_MAX, 0, 0, 0, NULL, NULL, 0, NULL));
        EXPECT_EQ(t.numero, 1);
        if (t.numero == 1 && t.lista[0].tipo == PLANO_ETIQ_VIGAS) {
            pl_etiq_vigas_t *e = &t.lista[0].u.pl_etiq_vigas;
            e->por_plantas = 1;
            for (uint16_t g = 0; g < e->grupos.numGruposSel; g++)
                if (g != 2) selport_ninguno(&e->grupos.seleccion_en_grupo[g]);
            const auto vigas =
                reinterpret_cast<plenvol_numero_vigas_portico_grupo_t>(f->fncEtiquetas->fncDibujaEtiquetas->slot[0]);
            for (uint16_t j = 0; j < e->grupos.seleccion_en_grupo[2].nElementos; j++)
                porPlanta.push_back(vigas(&e->grupos.seleccion_en_grupo[2], (int16_t)j, 2));
            EXPECT_TRUE(tpl_graba_tipo_plano(nombreObra, carpetaLista, "LPQ", &t));
        }
        tpl_libera_tipo_plano(&t);
        return lanza(dirBase, nombreObra, obra, numGrupos, numPlantas, porGrupo, titulo, grupos, plantas, prog,
                     carpetaLista, modo, carpetaComposicion, f);
    };
    selport_registra_servicios(&s);
    // the plot files as the composition finds them
    static std::filesystem::path guardados, planos;
    guardados = unidad.en("guardados");
    planos = unidad.en("usr/VELK/PLANOS");
    std::filesystem::create_directories(guardados);
    lumbra_pon_gancho([](const char *) -> BOOL {
        std::error_code ec;
        for (auto &e : std::filesystem::recursive_directory_iterator(planos, ec))
            if (e.path().extension() == ".FPL" && e.path().filename().string()[0] == 'T')
                std::filesystem::copy_file(e.path(), guardados / e.path().filename(),
                                           std::filesystem::copy_options::overwrite_existing, ec);
        return CIERTO;
    });
    testce_inicia();
    ASSERT_TRUE(testce_lee_opcion("LIST_ETIQ_ENV:LIST_ETIQUETAS"));
    planta_uni_t *pl = ope_activa_grupo(2, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    const int16_t primera = (int16_t)obra_primera_planta_grupo(&vdefObra, 2);
    const int16_t plantas = (int16_t)obra_numplantas_grupo(&vdefObra, 2);
    const std::string perfil = prueba_perfil_impresoras(unidad);
    EntornoPrueba entorno("VELK_IMPRESORAS", perfil.c_str());
    const std::vector<std::string> cajas = prueba_informes([&] { testce_listados(&pl); });
    lumbra_pon_gancho(NULL);
    testce_inicia();
    std::string dichas;
    for (const std::string &c : cajas) dichas += c + "\n";
    EXPECT_EQ(dichas.find("disponible"), std::string::npos) << dichas;
    EXPECT_EQ(cajas.size(), 1u) << "the composition's note alone, no label left out\n" << dichas;
    ASSERT_EQ(porPlanta.size(), lineas) << "every beam line of group 2 chosen";
    ASSERT_GT(plantas, 1);
    // the drawings expected: floor, frame index, beam; titles counted over the floor
    std::vector<std::pair<std::string, std::string>> esperados;
    for (int16_t f = primera; f < primera + plantas; f++) {
        int n = 0;
        for (size_t j = 0; j < porPlanta.size(); j++)
            for (int k = 1; k <= porPlanta[j]; k++) {
                char nombre[40], titulo[80];
                snprintf(nombre, sizeof nombre, "T%02d%02d%03d", (int)f, (int)j, k);
                snprintf(titulo, sizeof titulo, "Etiquetas 1 - grupo 2 - viga %d", ++n);
                esperados.emplace_back(nombre, titulo);
            }
    }
    ASSERT_FALSE(esperados.empty());
    const std::string lista = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    std::vector<std::pair<std::string, std::string>> leidos;
    for (size_t i = lista.find(".FPL"); i != std::string::npos; i = lista.find(".FPL", i + 1)) {
        const size_t b = lista.find_last_of("\\/", i);
        const size_t finTitulo = lista.rfind("\r\n", i);
        const size_t inicioTitulo = lista.rfind("\r\n", finTitulo - 1) + 2;
        leidos.emplace_back(lista.substr(b + 1, i - b - 1), lista.substr(inicioTitulo, finTitulo - inicioTitulo));
    }
    EXPECT_EQ(leidos, esperados) << lista;
    // the family announces the drawings the list holds
    EXPECT_NE(lista.find("\n" + std::to_string(esperados.size()) + ", "), std::string::npos) << lista;
    EXPECT_EQ(lista.find("\n0, "), std::string::npos) << "no empty family";
    // each plot file (kept aside by the composition's hook) holds its
    // label: headed by its floor, the stored frame's section
    for (const auto &[nombre, titulo] : leidos) {
        ASSERT_TRUE(std::filesystem::exists(guardados / (nombre + ".FPL"))) << nombre;
        const prueba_fpl_t hoja = prueba_lee_fpl(("/guardados/" + nombre + ".FPL").c_str());
        EXPECT_TRUE(hoja.completo) << nombre;
        EXPECT_FALSE(hoja.lineas.empty()) << nombre;
        std::map<std::string, int> textos;
        for (const prueba_texto_fpl_t &t : hoja.textos) textos[t.texto]++;
        EXPECT_EQ(textos["Planta " + std::to_string(std::stoi(nombre.substr(1, 2)))], 1) << nombre;
        EXPECT_EQ(textos["30X60"], 1) << nombre;
    }
    selport_registra_servicios(nullptr);
    tu_cierra();
    progEje = 0;
    msg_selecciona_catalogo(NULL, -1);
    prueba_fp_cierra_obra();
}

// The command itself, in a recorded session: the listing box's beam
// envelope sheets (its second row on the calculated job), the beam-line
// choice dialog accepted with every line of every group, the envelope
// sheets' options accepted as they come: the sheets are drawn and go to the
// composition, whose dialog opens on them and is closed; the box comes back
// and is cancelled.  The composition list names every
// envelope sheet, group 2's first titled with text 2264; the choice is kept
// in the job's envelope plan list, its plan without a legend box (nothing
// said about one).  Headless and on X11.
TEST_P(TrabexEnvolventes, LasHojasDesdeLaCajaDeListados)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula());
    prueba_instala_perifericos(unidad);
    std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 1);   // the box: beam envelope sheets
    g.clic_aceptar(DGSELPOR_DIALOGO);                       // every beam line chosen
    g.clic_aceptar(DGENVVIG_DIALOGO);                       // the sheets' options as they come
    g.clic_cancelar(DLGCOMP_DIALOGO);                       // the composition, closed
    g.puntero_en_planta(2.75, 2.5).clic_aceptar(-1);        // the box again, cancelled
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    const std::string perfil = prueba_perfil_impresoras(unidad);
    EntornoPrueba entorno("VELK_IMPRESORAS", perfil.c_str());
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[ERRORES], "");
    const std::string &m = r.ficheros[MENSAJES];
    EXPECT_EQ(m.find("no disponible"), std::string::npos) << m;
    EXPECT_EQ(m.find("cuadro de leyenda"), std::string::npos) << "the view's new plan has no legend box\n" << m;
    // the view's choice kept in the job's envelope plan list, without a legend box
    std::string lpn;
    for (auto &e : std::filesystem::recursive_directory_iterator(unidad.en("usr/VELK/Q8W")))
        if (e.is_regular_file() && e.path().extension() == ".LPN") lpn = UnidadPrueba::lee(e.path());
    ASSERT_FALSE(lpn.empty()) << "the envelope plan list written";
    EXPECT_NE(lpn.find("sin_cuadro"), std::string::npos) << lpn;
    EXPECT_EQ(lpn.rfind("42\t", 0), 0u) << "written at the current version\n" << lpn;
    {   // read back: one envelope plan, every group that has beam lines with all of them
        tipo_plano_t t;
        tpl_error_t e = {};
        ASSERT_TRUE(tpl_lee_tipo_plano_texto(lpn.data(), lpn.size(), "LPN", &t, INT32_MAX, 0, 0, 0, NULL, NULL, 1, &e))
            << e.linea << " " << e.motivo;
        ASSERT_EQ(t.numero, 1);
        EXPECT_EQ(t.lista[0].tipo, PLANO_ENVOL_VIGAS);
        const grupos_sel_t &gs = t.lista[0].u.pl_envol_vigas.grupos;
        int elegibles = 0;
        for (uint16_t i = 0; i < gs.numGruposSel; i++)
            if (gs.seleccion_en_grupo[i].esPosibleSeleccionar) {
                elegibles++;
                EXPECT_EQ(gs.seleccion_en_grupo[i].tipo_seleccion, SEL_GRUPO_TODOS) << i;
            }
        EXPECT_GT(elegibles, 0);
        tpl_libera_tipo_plano(&t);
    }
    const std::string lista = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
    int hojas = 0;
    for (size_t i = lista.find(".FPL"); i != std::string::npos; i = lista.find(".FPL", i + 1)) {
        const size_t b = lista.find_last_of("\\/", i);
        const std::string n = lista.substr(b + 1, i - b - 1);
        EXPECT_TRUE(n.size() == 8 && n.rfind("N01", 0) == 0) << n;
        hojas++;
    }
    EXPECT_GT(hojas, 2) << lista;
    const size_t n0102000 = lista.find("N0102000.FPL");
    ASSERT_NE(n0102000, std::string::npos) << lista;
    const size_t finTitulo = lista.rfind("\r\n", n0102000);
    const size_t inicioTitulo = lista.rfind("\r\n", finTitulo - 1) + 2;
    EXPECT_EQ(lista.substr(inicioTitulo, finTitulo - inicioTitulo), "Envolventes 1 - grupo 2 - p\xA2rtico 0");
}

// The settings of the beam sheets, from the listings box: the envelope
// sheets' options (556) open their settings (559), whose first text size is
// set to the fourth size; the beam label sheets' options (557) open theirs
// (558), whose beam name size is set to the fifth.  Each file is written when
// its settings dialog closes, and holds the size chosen and the rest as they
// were.
TEST_P(TrabexEnvolventes, LosAjustesDeLasHojasDeVigasSeGrabanEnSusFicheros)
{
    VENTANAS_DE_SESION(GetParam());
    ASSERT_NO_FATAL_FAILURE(calcula());
    // the frames of group 2's beam lines, for the label sheets' row
    uint16_t numGrupos = 0;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) { numGrupos = o.numGrupos; }));
    planta_uni_t *g2 = lee_grupo_ejemplo(2);
    ASSERT_NE(g2, nullptr);
    std::vector<uint16_t> vanos;
    for (uint32_t k = 0; pl_alivigas(g2) != NULL && k < arr_GetNumElementos(pl_alivigas(g2)); k++)
        vanos.push_back((uint16_t)alvi_num_vigas((aliviga_t *)arr_GetPuntero(pl_alivigas(g2), k)));
    suelta_grupo_ejemplo(g2);
    ASSERT_TRUE(porticos_de_grupo(OBRA_EJEMPLO, numGrupos, 2, vanos));
    prueba_instala_perifericos(unidad);
    defplano_envolventes_t env0 = {};
    defplano_envolventes_defecto(&env0);
    defplano_etiquetas_t eti0 = {};
    defplano_etiquetas_defecto(&eti0);
    ASSERT_NE(env0.tam_1, 3);
    ASSERT_NE(eti0.e1_tam, 4);
    const std::filesystem::path envolven = unidad.en("usr/VELK/PLANOS/ENVOLVEN.PLT");
    const std::filesystem::path etiqueta = unidad.en("usr/VELK/PLANOS/ETIQUETA.PLT");
    std::filesystem::remove(envolven);
    std::filesystem::remove(etiqueta);
    GuionSesion g;
    g.registro(en_menu(1)).menu(11, 41).clic_item(-1, 1);   // the box: beam envelope sheets
    g.clic_aceptar(DGSELPOR_DIALOGO);
    g.clic_item(DGENVVIG_DIALOGO, DGENVVIG_CONFIGURA);
    g.elige_popup(DGCFGENV_DIALOGO, 21, 3).clic_aceptar(DGCFGENV_DIALOGO);
    g.clic_cancelar(DGENVVIG_DIALOGO);                      // the sheets not drawn
    g.puntero_en_planta(2.75, 2.5).clic_item(-1, FILA_ETIQUETAS);   // the box again: beam label sheets
    g.clic_aceptar(DGSELPOR_DIALOGO);
    g.clic_item(DGETIVIG_DIALOGO, DGETIVIG_CONFIGURA);
    g.elige_popup(DGCFGETI_DIALOGO, 15, 4).clic_aceptar(DGCFGETI_DIALOGO);
    g.clic_cancelar(DGETIVIG_DIALOGO);
    g.puntero_en_planta(2.75, 2.5).clic_aceptar(-1);        // the box again, cancelled
    g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
    ResultadoSesion r = corre(g, GetParam(), SESION_CON_LIMITE);
    ASSERT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << "\n---\n" << r.ficheros[MENSAJES];
    EXPECT_EQ(r.ficheros[MENSAJES].find("no disponible"), std::string::npos) << r.ficheros[MENSAJES];

    const std::string te = UnidadPrueba::lee(envolven);
    defplano_envolventes_t env = {};
    ASSERT_TRUE(defplano_lee_envolventes_texto(te.data(), te.size(), "ENVOLVEN.PLT", &env, nullptr)) << te;
    EXPECT_EQ(env.tam_1, 3);
    EXPECT_EQ(std::vector<int16_t>({env.tam_2, env.tam_3, env.tam_4}),
              std::vector<int16_t>({env0.tam_2, env0.tam_3, env0.tam_4}));
    const std::string tt = UnidadPrueba::lee(etiqueta);
    defplano_etiquetas_t eti = {};
    ASSERT_TRUE(defplano_lee_etiquetas_texto(tt.data(), tt.size(), "ETIQUETA.PLT", &eti, nullptr)) << tt;
    EXPECT_EQ(eti.e1_tam, 4);
    EXPECT_EQ(std::vector<int16_t>({eti.e4_tam, eti.e6_tam, eti.e2_grosor}),
              std::vector<int16_t>({eti0.e4_tam, eti0.e6_tam, eti0.e2_grosor}));
}

INSTANTIATE_TEST_SUITE_P(Ventanas, TrabexEnvolventes, ::testing::Values("headless", "x11"));

}  // namespace

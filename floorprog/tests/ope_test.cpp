// Tests of the current group on the test job: activation, saving only what
// changed, a floor failing its check, the group switch, the question about
// changed groups with each answer, copying a group onto itself and the
// reload; and the menu rules of the floor over the same floors.
#include "ope.h"

#include <gtest/gtest.h>

#include "mvcont.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "cargas.h"
#include "medivig.h"
#include "oplisten.h"
#include "opldlg.h"
#include "velkmsg.h"
#include "compplan.h"
#include "datosobr.h"
#include "velkspy.h"
#include "array.h"
#include "vigincl.h"
#include "dialogos.h"
#include "zonas.h"
#include "recurgen.h"
#include "plat_ventana.h"
#include "plat_pantalla.h"
#include "plat_entrada.h"
#include "fuentes.h"
#include "dxenlace.h"
#include "dxcolor.h"
#include "dlginfo.h"
#include "dlgevt.h"
#include "bucledlg.h"
#include "escalas.h"
#include "vplpanta.h"
#include "fichplan.h"
#include "iniu.h"
#include "leeplant.h"
#include "mc.h"
#include "murgrup.h"
#include "obra.h"
#include "opciones.h"
#include "plantesp.h"
#include "planta.h"
#include "progvar.h"
#include "prueba_floorprog.h"
#include "prueba_floorprog_obra.h"
#include "prueba_fp_grupos.h"
#include "prueba_obra.h"
#include "prueba_trabex.h"
#include "textuni.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkio.h"
#include "obrapath.h"
#include "plat_caja.h"
#include "plat_unidad.h"
#include "punto.h"
#include "prueba_informes.h"
#include "velkstr.h"
#include "obranom.h"
#include "velkmsg.h"
#include "viga.h"
#include "aliviga.h"
#include "alviact.h"
#include "bv.h"
#include "velknomb.h"
#include "feav.h"
#include "raf.h"
#include "copiapl.h"
#include <cstring>

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";

std::vector<uint16_t> s_grabados;   // groups whose file was replaced, in order
void paso(int p, uint16_t ngr)
{
    if (p == FPL_PASO_RENOMBRADO) s_grabados.push_back(ngr);
}

struct Pregunta {
    uint16_t n, grupo;
};
std::vector<Pregunta> s_preguntas;
std::vector<int16_t> s_respuestas;
int16_t responde(uint16_t n, uint16_t grupo)
{
    s_preguntas.push_back({n, grupo});
    if (s_respuestas.empty()) return OPE_PARAR;
    int16_t r = s_respuestas.front();
    s_respuestas.erase(s_respuestas.begin());
    return r;
}

uint16_t s_elegido = USHRT_MAX;

// The question about loads of a CCE the job no longer has: asked, and answered in order (no when none left).
int s_preguntasCce = 0;
std::vector<bool> s_siCce;
BOOL quita_cce(const char *mensaje)
{
    EXPECT_STREQ(mensaje, "#835#");
    s_preguntasCce++;
    if (s_siCce.empty()) return FALSO;
    const bool r = s_siCce.front();
    s_siCce.erase(s_siCce.begin());
    return r ? CIERTO : FALSO;
}
uint16_t elige(uint16_t, uint16_t, BOOL) { return s_elegido; }

class OpeGrupos : public PruebaFpGrupos {
protected:
    void SetUp() override
    {
        PruebaFpGrupos::SetUp();
        s_grabados.clear();
        s_preguntas.clear();
        s_respuestas.clear();
        fpl_asigna_paso_grabacion(paso);
        ope_pon_pregunta(responde);
        ope_pon_selector(elige);
        ope_pon_si_no(quita_cce);
        mc_asigna_redibujo([](planta_uni_t *) {});
        s_preguntasCce = 0;
        s_siCce.clear();
    }
    void TearDown() override
    {
        fpl_asigna_paso_grabacion(NULL);
        mc_asigna_redibujo(NULL);
        PruebaFpGrupos::TearDown();
    }
};

TEST_F(OpeGrupos, ActivarHaceActualElGrupoYUnModoDesconocidoEsUnError)
{
    planta_uni_t *pl = ope_activa_grupo(2, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(ope_nGrupoActual, 2);
    EXPECT_EQ(ope_GrupoActual, pl);
    EXPECT_EQ(pl, ple_grupo_numero_bas(2));
    EXPECT_EQ(l_longitud(pl_vigas(pl)), PRUEBA_TRABEX_VIGAS);
    std::vector<std::string> t = prueba_informes([] { ope_activa_grupo(1, 7, FALSO); });
    EXPECT_EQ(t.size(), 1u);
    EXPECT_EQ(ope_nGrupoActual, 1);
}

// Walks a group's export file section by section (16-bit counts, points of
// two doubles, texts of point, height, angle, length and characters): the
// number of column records its first section holds, -1 when the sections
// do not end exactly at the end of the file.
int columnas_del_fus(const std::vector<uint8_t> &b)
{
    size_t i = 0;
    bool bien = true;
    auto palabra = [&]() -> int {
        if (i + 2 > b.size()) {
            bien = false;
            return 0;
        }
        const int v = (int16_t)(b[i] | (b[i + 1] << 8));
        i += 2;
        return v;
    };
    auto puntos = [&](unsigned n) { i += 16 * (size_t)n; };
    auto textos = [&](unsigned n) {
        for (unsigned k = 0; k < n && bien; k++) {
            i += 32;
            i += (uint16_t)palabra();
        }
    };
    const unsigned ejes = (uint16_t)palabra();
    puntos(ejes);
    if (palabra() != -1) return -1;
    while (bien && palabra() == -1) puntos((uint16_t)palabra());
    for (int k = 0; k < 4 && bien; k++) puntos((uint16_t)palabra());   // 3 to 6
    textos((uint16_t)palabra());                                       // 7
    if (palabra() != -1) return -1;                                    // 8
    while (bien && palabra() == -1) {
        textos((uint16_t)palabra());
        puntos((uint16_t)palabra());
    }
    textos((uint16_t)palabra());                                       // 9
    while (bien && palabra() == -1) textos((uint16_t)palabra());       // 10
    textos((uint16_t)palabra());                                       // 11
    return bien && i == b.size() ? (int)(ejes / 12) : -1;
}

TEST_F(OpeGrupos, GrabarSoloSiCambiaNoEscribeNadaSinCambios)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(ope_graba_planta(pl, CIERTO, CIERTO), 1);
    EXPECT_TRUE(s_grabados.empty());
    EXPECT_FALSE(fus_existe_grupo(1));
    pl_asigna_hayCambios(pl, 1);
    int16_t r = 0;
    // the test job's floor passes its check without a word
    EXPECT_EQ(mensajes([&] { r = ope_graba_planta(pl, CIERTO, CIERTO); }), "");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(s_grabados, std::vector<uint16_t>{1});
    EXPECT_TRUE(fus_existe_grupo(1));
    EXPECT_EQ(pl_hayCambios(pl), 0);
    // The export file holds every column of the floor and reads to its end.
    char *fus = fpl_nombre_fichero_fus(1);
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(fus, ruta, sizeof ruta);
    cad_libera(fus);
    std::ifstream f(ruta, std::ios::binary);
    const std::vector<uint8_t> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(columnas_del_fus(b), l_longitud(pl_pilares(pl)));
    EXPECT_GT(l_longitud(pl_pilares(pl)), 0);
}

// Whether every alignment of the floor names, by its stored positions,
// beams of the floor that still make its chain.
bool alineaciones_al_dia(planta_uni_t *pl)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(pl->alivigas); i++) {
        const aliviga_t *a = (const aliviga_t *)arr_GetPuntero(pl->alivigas, i);
        for (uint16_t j = 0; j < alvi_num_vigas(a); j++)
            if (alvi_viga(j, a, pl) == NULL) return false;
        if (!alvi_comprueba(a, 0, NULL, pl)) return false;
    }
    return true;
}

// A beam deletion marks the floor's alignments for rebuilding and leaves
// their positions stale; the save rebuilds them before writing, and the
// file read back names the same beams.
TEST_F(OpeGrupos, AlineacionesMarcadasSeRehacenAlGrabar)
{
    const int16_t progEjeAntes = progEje;
    progEje = PUNIDIR;
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    if (pl->alivigas == NULL) pl->alivigas = arr_CrearPunteros();
    if (arr_GetNumElementos(pl->alivigas) == 0) alvi_actualiza(pl->vigas, pl->alivigas, NULL, pl);
    ASSERT_GT(arr_GetNumElementos(pl->alivigas), 1u);
    ASSERT_TRUE(alineaciones_al_dia(pl));
    // The first beam of the list goes as the beam deletion takes it.
    viga_t *vi = (viga_t *)l_dato(l_primero(pl->vigas));
    const size_t n = l_longitud(pl->vigas);
    array_t *trozos = arr_CrearPunteros();
    for (uint16_t k = 0; k < vi_num_trozos_viga(vi); k++) arr_AnyadirPuntero(trozos, vi_trozo_viga(k, vi));
    bv_borra_trozos(trozos, pl);
    arr_DestruirSiExiste(trozos);
    ASSERT_EQ(l_longitud(pl->vigas), n - 1);
    ASSERT_EQ(pl_rehacer_alivigas(pl), 1);
    EXPECT_FALSE(alineaciones_al_dia(pl));   // what the save would have written
    ope_graba_planta(pl, FALSO, FALSO);
    EXPECT_EQ(pl_rehacer_alivigas(pl), 0);
    EXPECT_TRUE(alineaciones_al_dia(pl));
    progEje = progEjeAntes;
}

// The record the test-run log keeps of the one-button box showing catalogue
// message n filled with a text argument.
std::string registro_de_mensaje(int n, const char *argumento)
{
    char clave[16], texto[512];
    snprintf(clave, sizeof clave, "#%d#", n);
    char *formato = msg_expande(clave);
    snprintf(texto, sizeof texto, formato != NULL ? formato : clave, argumento);
    if (formato != NULL) msg_libera(formato);
    return std::string("MENSAJE:\r\n") + texto + "\r\n";
}

// The floor is written, but stays changed: the switch and the exit ask again.
TEST_F(OpeGrupos, UnaPlantaQueNoPasaLaComprobacionSeEscribePeroSigueCambiada)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    // the first beam wider than any beam may be: the check reports it
    viga_t *vi = static_cast<viga_t *>(l_cabeza(pl_vigas(pl)));
    ASSERT_NE(vi, nullptr);
    const double ancho = vi_ancho(vi);
    vi_asigna_ancho_total(3.0, vi);
    pl_asigna_hayCambios(pl, 1);
    int16_t r = 1;
    EXPECT_EQ(mensajes([&] { r = ope_graba_planta(pl, FALSO, CIERTO); }), registro_de_mensaje(199, "1"));
    EXPECT_EQ(r, 0);
    EXPECT_EQ(s_grabados, std::vector<uint16_t>{1});
    EXPECT_FALSE(ope_grabacion_no_escrita());   // written: only the check failed
    EXPECT_NE(pl_hayCambios(pl), 0);
    // without verification the same floor saves
    EXPECT_EQ(ope_graba_planta(pl, FALSO, FALSO), 1);
    EXPECT_EQ(pl_hayCambios(pl), 0);
    pl_asigna_hayCambios(pl, 1);
    // with stop-on-failure the switch stays on the group; without it, it goes on
    EXPECT_EQ(mensajes([&] { EXPECT_EQ(ope_cambia_grupo(2, pl, CIERTO, 0), pl); }), registro_de_mensaje(199, "1"));
    EXPECT_EQ(ope_nGrupoActual, 1);
    planta_uni_t *otra = nullptr;
    EXPECT_EQ(mensajes([&] { otra = ope_cambia_grupo(2, pl, FALSO, 0); }), registro_de_mensaje(199, "1"));
    EXPECT_EQ(ope_nGrupoActual, 2);
    EXPECT_EQ(otra, ple_grupo_numero_bas(2));
    EXPECT_NE(pl_hayCambios(pl), 0);
    // mended, the floor passes and is left saved
    vi_asigna_ancho_total(ancho, vi);
    ope_activa_grupo(1, 0, FALSO);
    EXPECT_EQ(mensajes([&] { r = ope_graba_planta(pl, CIERTO, CIERTO); }), "");
    EXPECT_EQ(r, 1);
    EXPECT_EQ(pl_hayCambios(pl), 0);
}

// A floor whose file cannot be written (its temporary name taken by a
// folder): the save fails and says that it was the write, not the check;
// the next save that writes clears that.
TEST_F(OpeGrupos, UnaGrabacionQueNoEscribeLoDice)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema("\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.DAT\\GR001.TMP", ruta, sizeof ruta);
    ASSERT_NE(ruta[0], 0);
    std::filesystem::create_directories(std::filesystem::path(ruta) / "dentro");
    int16_t r = 1;
    const std::string m = mensajes([&] { r = ope_graba_planta(pl, FALSO, CIERTO); });
    EXPECT_NE(m.find("GR001.TMP"), std::string::npos) << m;
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(ope_grabacion_no_escrita());
    EXPECT_NE(pl_hayCambios(pl), 0);
    std::filesystem::remove_all(ruta);
    EXPECT_EQ(ope_graba_planta(pl, FALSO, CIERTO), 1);
    EXPECT_FALSE(ope_grabacion_no_escrita());
}

// The listings that make other groups current save the floor first: when
// it cannot be written they list nothing, say so, and the user stays on
// the floor with its edits (the beam reinforcement by groups, the batch
// listing of every group).
TEST_F(OpeGrupos, UnaPlantaQueNoSeGrabaNoSeLista)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema("\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.DAT\\GR001.TMP", ruta, sizeof ruta);
    std::filesystem::create_directories(std::filesystem::path(ruta) / "dentro");
    pl_asigna_hayCambios(pl, 1);
    std::vector<uint8_t> grupos((size_t)vdefObra.numGrupos + 1, 1);
    planta_uni_t *final = nullptr;
    const std::string m = mensajes([&] { final = opl_escribe_listado_armado(NULL, 0, grupos.data(), NULL, FALSO, pl); });
    EXPECT_NE(m.find(msg_texto(OPL_RECURSOS, OPL_TEXTO_NO_GRABADA)), std::string::npos) << m;
    EXPECT_EQ(final, pl);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(ope_GrupoActual, pl);
    EXPECT_NE(pl_hayCambios(pl), 0);   // the edits are still there
    // the batch floor measurement likewise writes no ".MSV"
    const std::string m2 = mensajes([&] { final = opl_lote_mediciones(pl); });
    EXPECT_NE(m2.find(msg_texto(OPL_RECURSOS, OPL_TEXTO_NO_GRABADA)), std::string::npos) << m2;
    EXPECT_EQ(final, pl);
    EXPECT_EQ(ope_GrupoActual, pl);
    char *msv = uni_fichero_de_obra(".MSV");
    EXPECT_FALSE(vdir_existe_fichero(msv));
    cad_libera(msv);
    std::filesystem::remove_all(ruta);
}

// The batch floor measurement: every group of the job and the total into
// the job's ".MSV", titles not in bold, the floor the user was on current
// again afterwards.
TEST_F(OpeGrupos, LoteDeMedicionDeForjados)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    planta_uni_t *final = opl_lote_mediciones(pl);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(final, ope_GrupoActual);
    char *msv = uni_fichero_de_obra(".MSV");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(msv, sis, sizeof sis);
    cad_libera(msv);
    const std::string t = UnidadPrueba::lee(sis);
    for (uint16_t g = 1; g <= vdefObra.numGrupos; g++) {
        char *n = obra_nombre_grupo_o_cimentacion(&vdefObra, g);
        const std::string cabecera = "GRUPO " + std::to_string(g) + ": " + n;   // titles not in bold
        cad_libera(n);
        EXPECT_NE(t.find(cabecera), std::string::npos) << cabecera << "\n" << t;
    }
    EXPECT_NE(t.find("TOTAL DE LA OBRA"), std::string::npos) << t;
    EXPECT_NE(t.find("Superficie total"), std::string::npos) << t;
}

// A floor holding a load of a CCE the job no longer has: the activation asks
// to drop it; yes drops it, no keeps it and the change row then asks again
// and stays on the group.
TEST_F(OpeGrupos, CargasDeUnaCceQueLaObraNoTiene)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    ASSERT_TRUE(pl_obra(pl) != nullptr && pl_obra(pl)->asigCCE != nullptr);
    const int numCCE = pl_obra(pl)->asigCCE->numCCE;
    const int antes = l_longitud(pl_cargasp(pl));
    auto pon_carga = [&](int cce) { l_insertar_cola(car_crea(p_crea(1.0, 1.0), 10.0, (int8_t)cce), pl->cargasp); };
    // a load of the job's last CCE asks nothing
    pon_carga(numCCE);
    s_preguntasCce = 0;
    ope_activa_grupo(1, 0, FALSO);
    EXPECT_EQ(s_preguntasCce, 0);
    carp_libera(l_extraer_cola(pl->cargasp));
    // answered no: kept, and the row switching to another group asks again,
    // drops them on yes and stays
    pon_carga(numCCE + 1);
    s_siCce = {false, true};
    ope_activa_grupo(1, 0, FALSO);
    EXPECT_EQ(s_preguntasCce, 1);
    EXPECT_EQ(l_longitud(pl_cargasp(pl)), antes + 1);
    s_elegido = 2;
    EXPECT_EQ(ope_op_cambia_grupo('0', 0, pl), -1);
    EXPECT_EQ(s_preguntasCce, 2);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(l_longitud(pl_cargasp(pl)), antes);
    EXPECT_TRUE(fpl_cargas_en_hipotesis((uint16_t)numCCE, pl));
    // now the row switches without asking
    ope_op_cambia_grupo('0', 0, pl);
    EXPECT_EQ(s_preguntasCce, 2);
    EXPECT_EQ(ope_nGrupoActual, 2);
    s_elegido = USHRT_MAX;
    // answered yes at the activation: dropped there
    pon_carga(numCCE + 1);
    s_siCce = {true};
    ope_activa_grupo(1, 0, FALSO);
    EXPECT_EQ(s_preguntasCce, 3);
    EXPECT_EQ(l_longitud(pl_cargasp(pl)), antes);
    pl_asigna_hayCambios(pl, 0);
}

TEST_F(OpeGrupos, CambiarAlGrupoActualNoHaceNada)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    pl_asigna_hayCambios(pl, 1);
    EXPECT_EQ(ope_cambia_grupo(1, pl, CIERTO, 0), pl);
    EXPECT_TRUE(s_grabados.empty());
    EXPECT_NE(pl_hayCambios(pl), 0);
}

TEST_F(OpeGrupos, PreguntaPorLosGruposCambiados)
{
    struct Caso {
        std::vector<uint16_t> cambiados;
        std::vector<int16_t> respuestas;
        std::vector<uint16_t> preguntasN;    // the count each question names
        std::vector<uint16_t> grabados;
    } casos[] = {
        {{}, {}, {}, {}},
        {{2}, {OPE_GRABAR_ESTE}, {1}, {2}},
        {{2}, {OPE_SALTAR}, {1}, {}},
        {{0, 1, 2}, {OPE_GRABAR_TODOS}, {3}, {0, 1, 2}},
        {{0, 1, 2}, {OPE_SALTAR, OPE_GRABAR_TODOS}, {3, 2}, {1, 2}},
        {{0, 1, 2}, {OPE_GRABAR_ESTE, OPE_PARAR}, {3, 2}, {0}},
        {{0, 1, 2}, {OPE_SALTAR, OPE_SALTAR, OPE_SALTAR}, {3, 2, 1}, {}},
    };
    for (const Caso &c : casos) {
        planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
        for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) pl_asigna_hayCambios(ple_grupo_numero(g), 0);
        for (uint16_t g : c.cambiados) pl_asigna_hayCambios(ple_grupo_numero(g), 1);
        ope_activa_grupo(1, 0, FALSO);
        s_grabados.clear();
        s_preguntas.clear();
        s_respuestas = c.respuestas;
        ope_pregunta_grupos_cambiados(CIERTO, pl);
        std::vector<uint16_t> n;
        for (const Pregunta &p : s_preguntas) n.push_back(p.n);
        EXPECT_EQ(n, c.preguntasN) << c.cambiados.size() << " " << c.respuestas.size();
        EXPECT_EQ(s_grabados, c.grabados) << c.cambiados.size() << " " << c.respuestas.size();
    }
    // without asking every changed group is saved
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) pl_asigna_hayCambios(ple_grupo_numero(g), 1);
    s_grabados.clear();
    s_preguntas.clear();
    ope_pregunta_grupos_cambiados(FALSO, ope_GrupoActual);
    EXPECT_TRUE(s_preguntas.empty());
    EXPECT_EQ(s_grabados, (std::vector<uint16_t>{0, 1, 2}));
}

TEST_F(OpeGrupos, CopiarUnGrupoSobreSiMismoOCancelarNoHaceNada)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    for (uint16_t elegido : {uint16_t{1}, uint16_t{USHRT_MAX}}) {
        s_elegido = elegido;
        EXPECT_EQ(ope_op_copia_grupo('0', 1, pl), -1);
        EXPECT_EQ(ope_GrupoActual, pl);
        EXPECT_EQ(pl_hayCambios(pl), 0);
    }
    s_elegido = USHRT_MAX;
}

// A copy onto an empty floor asks nothing and leaves the source's floor,
// changed, as the current one.  With a job wall on the destination, a wall
// that cannot stand on the source ("#1246#") or a test that cannot run
// copies nothing; a wall without wall beams on the source is laid again with
// nothing to do.
TEST_F(OpeGrupos, CopiaSobreUnaPlantaVaciaYConMuros)
{
    unidad.pon("VELKTEST", "1");   // one-button boxes logged, not shown
    esc_Inicializa();                // the copy zooms to the whole floor and redraws
    vplpanta_abre_entorno(1);
    const std::filesystem::path mensajes = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
    auto vacia = [] {
        ope_activa_grupo(1, 0, FALSO);
        ple_borra_grupo(2);
        ple_asigna_grupo(pl_crea_vacia(2, fpl_crea_pilares_grupo(2), &vdefObra), 2);
        return ope_activa_grupo(2, 0, FALSO);
    };
    struct Caso {
        const char *que;
        bool muro;
        int16_t compatible;
        size_t vigas;        // of the current floor after the row
        int16_t cambios;
        const char *mensaje;   // logged, "" none
    } casos[] = {
        {"sin muros", false, 1, PRUEBA_TRABEX_VIGAS, 1, ""},
        {"muro que cabe", true, 1, PRUEBA_TRABEX_VIGAS, 1, ""},
        {"muro que no cabe", true, 0, 0, 0, "Un muro del grupo 2 no cabe en el grupo 1"},
        {"sin prueba del muro", true, -1, 0, 0, ""},
    };
    for (const Caso &c : casos) {
        mur_libera_muros_obra(&vdefObra);
        if (c.muro) {
            muro_t *m = mur_crea_defecto(1, 2, &vdefObra);
            ASSERT_NE(m, nullptr);
            mur_anyade_copia(m, mur_id_libre(obra_muros(&vdefObra)), punto_t{0, 0}, punto_t{6, 0}, &vdefObra);
            mur_libera(m, &vdefObra);
        }
        planta_uni_t *pl = vacia();
        ASSERT_NE(pl, nullptr);
        ASSERT_EQ(l_longitud(pl_vigas(pl)), 0u);
        pl_asigna_hayCambios(pl, 0);
        std::filesystem::remove(mensajes);
        prueba_fp_muro_compatible = c.compatible;
        s_elegido = 1;
        ope_op_copia_grupo('0', 1, pl);
        EXPECT_EQ(ope_nGrupoActual, 2) << c.que;
        ASSERT_NE(ope_GrupoActual, nullptr) << c.que;
        EXPECT_EQ(ope_GrupoActual, ple_grupo_numero_bas(2)) << c.que;
        EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), c.vigas) << c.que;
        EXPECT_EQ(pl_hayCambios(ope_GrupoActual) != 0, c.cambios != 0) << c.que;
        const std::string log = std::filesystem::exists(mensajes) ? UnidadPrueba::lee(mensajes) : "";
        if (*c.mensaje != '\0') {
            EXPECT_NE(log.find(c.mensaje), std::string::npos) << c.que << "\n" << log;
        } else {
            EXPECT_EQ(log.find("muro"), std::string::npos) << c.que << "\n" << log;
        }
        pl_asigna_hayCambios(ope_GrupoActual, 0);
    }
    mur_libera_muros_obra(&vdefObra);
    s_elegido = USHRT_MAX;
    vplpanta_cierra_entorno();
    esc_Libera();
}

// The change row saves the floor it leaves (when it changed) and makes the
// chosen group current; cancelling or choosing the same group changes nothing.
TEST_F(OpeGrupos, FilaDeCambioDeGrupo)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    for (uint16_t elegido : {uint16_t{USHRT_MAX}, uint16_t{1}}) {
        s_elegido = elegido;
        ope_op_cambia_grupo('0', 0, pl);
        EXPECT_EQ(ope_nGrupoActual, 1);
    }
    pl_asigna_hayCambios(pl, 1);
    s_elegido = 2;
    ope_op_cambia_grupo('0', 0, pl);
    EXPECT_EQ(ope_nGrupoActual, 2);
    EXPECT_EQ(s_grabados, std::vector<uint16_t>{1});
    EXPECT_EQ(pl_hayCambios(pl), 0);
    s_elegido = USHRT_MAX;
}

// The menu rules over the test job's floors.
TEST_F(OpeGrupos, ReglasDeMenusDeLaPlanta)
{
    iniu_carga_menus_A(FALSO);
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    iniu_menus_planta(pl);
    for (int i = 7; i <= 19; i++) EXPECT_EQ(menus[0][i].selec, MENU_HABILITADA) << i;
    EXPECT_EQ(menus[1][10].selec, MENU_HABILITADA);
    EXPECT_EQ(menus[1][20].selec, MENU_HABILITADA);   // the floor has columns
    EXPECT_EQ(menus[1][0].selec, MENU_HABILITADA);    // two groups
    EXPECT_EQ(menus[1][OP_ARM_FORJ].selec, MENU_DESHABILITADA);   // no one-way panel in the job
    for (int i = 13; i <= 16; i++) EXPECT_EQ(menus[1][i].selec, MENU_DESHABILITADA) << i;
    EXPECT_EQ(menus[0][24].selec, MENU_DESHABILITADA);
    // the foundation floor has one foundation beam and columns
    planta_uni_t *cim = ope_activa_grupo(0, 0, FALSO);
    iniu_menus_planta(cim);
    EXPECT_EQ(menus[0][7].selec, MENU_HABILITADA);
    // a floor whose beams are all shear-wall beams leaves the beam rows off
    for (nodo_lista_t *n = l_primero(pl_vigas(pl)); n != NULL; n = l_siguiente(n, pl_vigas(pl)))
        static_cast<viga_t *>(l_dato(n))->secViga.tipoViga = VPIL_PANTALLA;
    ope_activa_grupo(1, 0, FALSO);
    iniu_menus_planta(pl);
    for (int i = 7; i <= 19; i++) EXPECT_EQ(menus[0][i].selec, MENU_DESHABILITADA) << i;
    EXPECT_EQ(menus[0][21].selec, MENU_DESHABILITADA);
    EXPECT_EQ(menus[1][10].selec, MENU_DESHABILITADA);
    EXPECT_EQ(menus[1][21].selec, MENU_HABILITADA);   // columns still there
    pl_asigna_hayCambios(pl, 0);
}

// The foundations row of a job not calculated: on with the foundation
// program installed and the job's foundation file in the job's own data
// folder; looking for the file makes no folder in the working folder.
TEST_F(OpeGrupos, FilaDeCimentacionConElFicheroDeLaObra)
{
    iniu_carga_menus_A(FALSO);
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    vdefObra.calculada = FALSO;
    auto crea = [](const char *ruta) {
        vdir_crea_directorios_de_fichero(ruta);
        lc_fclose(lc_fopen(ruta, "w", "prueba", __LINE__));
    };
    crea("\\usr\\velk\\win32\\grundel.exe");
    const std::filesystem::path aqui = std::filesystem::current_path() / "PRUEBA.DAT";
    std::filesystem::remove_all(aqui);
    iniu_menus_planta(pl);
    EXPECT_EQ(menus[1][19].selec, MENU_DESHABILITADA);
    EXPECT_FALSE(std::filesystem::exists(aqui));
    char *cim = uni_fichero_de_obra(".CIM");
    ASSERT_NE(cim, nullptr);
    crea(cim);
    cad_libera(cim);
    iniu_menus_planta(pl);
    EXPECT_EQ(menus[1][19].selec, MENU_HABILITADA);
}

// The contours row's mark goes only into a text the menus own and that is
// not empty; without contours the row is off.
TEST_F(OpeGrupos, MarcaDeLaFilaDeContornos)
{
    iniu_carga_menus_A(FALSO);
    opcion_menu_t &fila = menus[0][OP_CONTORNOS];
    vdefObra.numContornos = 1;
    iniu_menus_obra_cargada();   // no text yet: nothing written, the row on
    EXPECT_EQ(fila.texto, nullptr);
    EXPECT_EQ(fila.selec, MENU_HABILITADA);
    fila.texto = msg_copia_texto(UNI_RECURSOS_UNIDIR, 16, 0);
    ASSERT_NE(fila.texto, nullptr);
    for (BOOL visibles : {CIERTO, FALSO}) {
        mv_pon_contornos_visibles(visibles);
        iniu_menus_obra_cargada();
        EXPECT_EQ(static_cast<unsigned char>(fila.texto[0]), visibles ? CAR_MARCA_CONTORNOS : ' ');
    }
    fila.texto[0] = '\0';
    mv_pon_contornos_visibles(CIERTO);
    iniu_menus_obra_cargada();
    EXPECT_EQ(fila.texto[0], '\0');
    vdefObra.numContornos = 0;
    iniu_menus_obra_cargada();
    EXPECT_EQ(fila.selec, MENU_DESHABILITADA);
    menu_libera_textos();
}

// Loading the menu sets again and again, built by the environment or only
// copied and then given their texts, never keeps a freed text, never
// shares one between rows (freed twice) and never drops one unfreed (the
// sanitizers' leak check at the end of the test).
TEST_F(OpeGrupos, MenusCargadosVariasVecesNoPierdenNiRepitenTextos)
{
    msg_selecciona_catalogo(UNI_RECURSOS_UNIDIR, 1);
    struct Carga {
        BOOL juegoA, construir;
    } cargas[] = {{CIERTO, CIERTO}, {CIERTO, CIERTO}, {FALSO, CIERTO}, {CIERTO, FALSO},
                  {CIERTO, FALSO}, {FALSO, FALSO}, {CIERTO, CIERTO}, {FALSO, CIERTO}};
    int k = 0;
    for (const Carga &c : cargas) {
        if (c.juegoA) iniu_carga_menus_A(c.construir);
        else iniu_carga_menus_B(c.construir);
        if (!c.construir) menu_carga_textos();
        std::vector<const char *> textos;
        for (int m = 0; m < 2; m++) {
            const opcion_menu_t *tabla = c.juegoA ? iniu_menu_A(m) : iniu_menu_B(m);
            for (int i = 0; i < NUMOPS && tabla[i].selec != MENU_FIN; i++) {
                if (tabla[i].num_msg == MENU_TEXTO_FIJO) continue;
                const char *t = menus[m][i].texto;
                ASSERT_NE(t, nullptr) << k << " " << m << "." << i;
                EXPECT_STREQ(t, msg_texto(UNI_RECURSOS_UNIDIR, static_cast<uint16_t>(tabla[i].num_msg)))
                    << k << " " << m << "." << i;
                for (const char *otro : textos) EXPECT_NE(t, otro) << k << " " << m << "." << i;
                textos.push_back(t);
            }
        }
        k++;
    }
    menu_libera_textos();
    for (int m = 0; m < 2; m++)
        for (int i = 0; i < NUMOPS && menus[m][i].selec != MENU_FIN; i++) {
            if (menus[m][i].num_msg != MENU_TEXTO_FIJO) {
                EXPECT_EQ(menus[m][i].texto, nullptr) << m << "." << i;
            }
        }
    msg_selecciona_catalogo(nullptr, -1);
}

TEST_F(OpeGrupos, SinObraSoloQuedanLasFilasDeObra)
{
    iniu_carga_menus_A(FALSO);
    iniu_menus_sin_obra();
    for (int i = 0; i <= 30; i++)
        EXPECT_EQ(menus[0][i].selec, (i <= 1 || i == 3) ? MENU_HABILITADA : MENU_DESHABILITADA) << i;
    for (int i = 0; i <= 25; i++) EXPECT_EQ(menus[1][i].selec, MENU_DESHABILITADA) << i;
    EXPECT_EQ(menus[1][26].selec, MENU_HABILITADA);
}


// The activation replaces the floor's beam errors by the list the
// calculation left for the group in the job's error file (format 3: a
// list for group 1 only); a group without a list keeps none.
TEST_F(OpeGrupos, ActivarCargaLosErroresDeVigasDelGrupo)
{
    std::string f = "@@";
    auto u16 = [&](uint16_t v) { f += char(v & 0xFF), f += char(v >> 8); };
    auto i32 = [&](int32_t v) { for (int k = 0; k < 4; k++) f += char((uint32_t)v >> (8 * k)); };
    u16(3), u16(2);                // format, last group
    i32(0), i32(18), i32(0);       // groups 0, 1, 2
    u16(2);                        // group 1: two errors
    for (uint16_t viga : {2, 5}) {
        u16(1), u16(viga);
        const double valor = 0.125;
        uint64_t b;
        memcpy(&b, &valor, 8);
        for (int k = 0; k < 8; k++) f += char(b >> (8 * k));
        f += 'A', f += char(0), f += char(1);
    }
    char *nombre = feav_nombre_fichero();
    char ruta[VELK_MAX_PATH];
    vdir_ruta_sistema(nombre, ruta, sizeof ruta);
    cad_libera(nombre);
    std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
    std::ofstream(ruta, std::ios::binary) << f;
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    ASSERT_NE(pl_errAV(pl), nullptr);
    ASSERT_EQ(arr_GetNumElementos(pl_errAV(pl)), 2u);
    const errAV_t *e = static_cast<const errAV_t *>(arr_GetPuntero(pl_errAV(pl), 1));
    EXPECT_EQ(e->viga, 5);
    EXPECT_EQ(e->codigo, 'A');
    EXPECT_DOUBLE_EQ(e->valor, 0.125);
    pl = ope_activa_grupo(2, 0, FALSO);
    EXPECT_EQ(pl_errAV(pl), nullptr);
}

// Replacing the current floor: the new one is current and held for the
// group, the old one is gone; the beams with lowered-block flanges of every
// group are rebuilt and the starting group is current again.
TEST_F(OpeGrupos, SustituirLaPlantaActualYRehacerVigasConAlas)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    planta_uni_t *copia = pl_copia(pl);
    const std::vector<std::string> informes = prueba_informes([&] { ope_sustituye_planta_actual(copia); });
    EXPECT_TRUE(informes.empty()) << informes.front();
    EXPECT_EQ(ope_GrupoActual, copia);
    EXPECT_EQ(estGen, copia);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(ple_grupo_numero_bas(1), copia);
    const std::vector<std::string> otros = prueba_informes([&] { ope_rehace_vigas_con_alas(copia); });
    EXPECT_TRUE(otros.empty()) << otros.front();
    EXPECT_EQ(ope_GrupoActual, copia);
    EXPECT_EQ(ope_nGrupoActual, 1);
}

// The annotation editing switch: started and stopped once each; starting
// it twice or stopping it when it is off is an assertion.
TEST_F(OpeGrupos, EdicionDeAnotacionesActivadaYDesactivada)
{
    ASSERT_NE(ope_activa_grupo(1, 0, FALSO), nullptr);
    EXPECT_FALSE(ope_cosmetica_activada());
    ope_activa_cosmetica();
    EXPECT_TRUE(ope_cosmetica_activada());
    std::vector<std::string> informes = prueba_informes([] { ope_activa_cosmetica(); });
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("!s_cosmeticaActivada"), std::string::npos) << informes[0];
    // a group change carries the editing to the new floor
    ASSERT_NE(ope_activa_grupo(2, 0, FALSO), nullptr);
    EXPECT_TRUE(ope_cosmetica_activada());
    ope_desactiva_cosmetica();
    EXPECT_FALSE(ope_cosmetica_activada());
    informes = prueba_informes([] { ope_desactiva_cosmetica(); });
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("s_cosmeticaActivada"), std::string::npos) << informes[0];
}

}  // namespace

namespace {

plat_lresult_t proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

// Boxes answered with one key each (Enter: yes), their texts kept.
std::vector<uint16_t> s_teclas;
std::vector<std::string> s_cajas;
qdlog s_ultima = nullptr;
int16_t responde_caja(qdlog d, qevt)
{
    if (d != s_ultima) {
        s_ultima = d;
        std::string texto;
        for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
            const char *t = di_TextoDeItem(it);
            if (t != nullptr) texto += std::string(t) + "\n";
        }
        s_cajas.push_back(texto);
        plat_entrada_tecla(s_teclas.empty() ? static_cast<uint16_t>(PLAT_VK_RETURN) : s_teclas.front());
        if (!s_teclas.empty()) s_teclas.erase(s_teclas.begin());
    }
    return 1;
}
BOOL sin_bloqueo() { return FALSO; }

// The group rows that ask a question: a screen, the dialog engine and the
// environment's resources, the boxes answered by key.
class OpePreguntas : public OpeGrupos {
protected:
    void SetUp() override
    {
        OpeGrupos::SetUp();
        plat_ventana_reinicia();
        plat_pantalla_configura(1024, 768, 32);
        reinicia_motor();
        plat_clase_t c = {};
        c.nombre = "PruebaPrincipal";
        c.proc = proc_principal;
        plat_clase_registra(&c);
        plat_hwnd_t v = plat_ventana_crea(0, "PruebaPrincipal", "Principal", PLAT_WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                                          0, nullptr);
        plat_rect_t cli;
        plat_ventana_rect_cliente(v, &cli);
        bucle_SetVentanaPrincipal(v);
        d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
        d_DefineZonas(1, nullptr);
        dlg_InicDialogos();
        pal_CreaCache();
        res_AbreRecursos(ENTORNO_RECURSOS, 1);   // as the environment opens them: the floor catalog current
        res_InicRecursos(UNI_RECURSOS_UNIDIR, 1);
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        di_PonObservador(responde_caja, nullptr);
        esc_Inicializa();
        vplpanta_abre_entorno(1);
        s_teclas.clear();
        s_cajas.clear();
        s_ultima = nullptr;
    }
    void TearDown() override
    {
        vplpanta_cierra_entorno();
        esc_Libera();
        di_PonObservador(nullptr, nullptr);
        plat_ventana_pon_gancho_bloqueo(nullptr);
        res_ReiniciaModulo();
        plat_ventana_reinicia();
        reinicia_motor();
        OpeGrupos::TearDown();
    }
    static void reinicia_motor()
    {
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        dlg_ReiniciaModulo();
        bucle_ReiniciaModulo();
        dlgevt_ReiniciaModulo();
        dx_Reinicia();
        pal_ReiniciaModulo();
        fnt_ReiniciaModulo();
        zon_Reinicia();
    }
};

// The reload asks first: no keeps the floor with its changes; yes reads
// the group again from its file, unchanged; the cancel character asks nothing.
TEST_F(OpePreguntas, RecargaDelGrupo)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    char *antes = pl_asigna_datos(1, cad_duplica("CAMBIADO"), pl_numplantas(pl), 0.0, pl_canto(pl), pl);
    if (antes != NULL) cad_libera(antes);
    pl_asigna_hayCambios(pl, 1);

    EXPECT_EQ(ope_op_recarga_grupo('2', 4, pl), -1);
    EXPECT_TRUE(s_cajas.empty());

    s_teclas = {PLAT_VK_ESCAPE};   // no
    ope_op_recarga_grupo('0', 4, pl);
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find("Recargar el grupo"), std::string::npos) << s_cajas[0];
    EXPECT_EQ(ope_GrupoActual, pl);
    EXPECT_STREQ(pl_nombre(pl), "CAMBIADO");
    EXPECT_NE(pl_hayCambios(pl), 0);

    s_ultima = nullptr;
    s_teclas = {PLAT_VK_RETURN};   // yes
    ope_op_recarga_grupo('0', 4, pl);
    EXPECT_EQ(s_cajas.size(), 2u);
    ASSERT_NE(ope_GrupoActual, nullptr);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(ope_GrupoActual, ple_grupo_numero_bas(1));
    EXPECT_STRNE(pl_nombre(ope_GrupoActual) != nullptr ? pl_nombre(ope_GrupoActual) : "", "CAMBIADO");
    EXPECT_EQ(pl_hayCambios(ope_GrupoActual), 0);
    EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS);
    EXPECT_TRUE(s_grabados.empty());   // nothing written
}

// A copy over a floor that is not empty asks "#516#", over one with
// inclined-beam supports "#300#" (they would be lost); no leaves the
// destination as it was, yes puts the source's floor in its place, changed.
TEST_F(OpePreguntas, CopiaSobreUnaPlantaConAlgoPregunta)
{
    struct Caso {
        const char *que;
        bool apoyoInclinado;
        uint16_t tecla;
        const char *pregunta;
        bool copiado;
    } casos[] = {
        {"no vacia, no", false, PLAT_VK_ESCAPE, "no est\xA0 vac\xA1o", false},
        {"no vacia, si", false, PLAT_VK_RETURN, "no est\xA0 vac\xA1o", true},
        {"apoyos inclinados, no", true, PLAT_VK_ESCAPE, "vigas inclinadas", false},
        {"apoyos inclinados, si", true, PLAT_VK_RETURN, "vigas inclinadas", true},
    };
    for (const Caso &c : casos) {
        ope_activa_grupo(1, 0, FALSO);
        planta_uni_t *pl = ope_activa_grupo(2, 0, FALSO);
        ASSERT_NE(pl, nullptr);
        pl_asigna_hayCambios(pl, 0);
        if (c.apoyoInclinado) {
            array_t *a = arr_Crear(0, elem_PUNTERO, 0);
            apoyo_incl_t *api = static_cast<apoyo_incl_t *>(mem_calloc(1, sizeof(apoyo_incl_t)));
            api->idAPI = 1;
            arr_AnyadirPuntero(a, api);
            pl_asigna_apoyosInc(a, pl);
        }
        s_cajas.clear();
        s_ultima = nullptr;
        s_teclas = {c.tecla};
        s_elegido = 1;
        ope_op_copia_grupo('0', 1, pl);
        ASSERT_EQ(s_cajas.size(), 1u) << c.que;
        EXPECT_NE(s_cajas[0].find(c.pregunta), std::string::npos) << c.que << ": " << s_cajas[0];
        EXPECT_EQ(ope_nGrupoActual, 2) << c.que;
        ASSERT_NE(ope_GrupoActual, nullptr) << c.que;
        EXPECT_EQ(ope_GrupoActual != pl, c.copiado) << c.que;
        EXPECT_EQ(pl_hayCambios(ope_GrupoActual) != 0, c.copiado) << c.que;
        EXPECT_EQ(l_longitud(pl_vigas(ope_GrupoActual)), PRUEBA_TRABEX_VIGAS) << c.que;
        if (!c.copiado && c.apoyoInclinado) api_libera_todos(pl);
        pl_asigna_hayCambios(ope_GrupoActual, 0);
    }
    s_elegido = USHRT_MAX;
}

}  // namespace

namespace {

// The reinforcement edits file: each record is checked before it is
// applied, a bad one is reported and skipped, a short file is not read past
// its end; the file is deleted once read.
class Refuerzos : public OpeGrupos {
protected:
    std::string fichero()
    {
        char *ruta = vdef_nombre_fichero_obra(uni_nombreObra);
        char *f = opath_fichero_tmp(ruta, UNI_FICHERO_REFUERZOS);
        std::string r = f;
        cad_libera(f);
        cad_libera(ruta);
        return r;
    }
    static std::string u16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
    static std::string registro(uint16_t grupo, uint16_t refuerzo, uint16_t barra)
    {
        return u16(grupo) + u16(refuerzo) + u16(barra) + std::string(4 * 8, '\0') + std::string(3, '\1');
    }
};

// A zone of two bars on group 1: a result for its bar 2 moves that bar and
// its hooks, is saved with the group and the file goes; a result of
// another diameter or for a bar the zone does not have is left unapplied,
// reported, and the file stays for the next start.
TEST_F(Refuerzos, LasBarrasCorregidasDeUnaZonaSeAplican)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    const datos_ref_barras_t datos = {ARM_INFERIOR, 0, 1, 2, 20, 3};
    const punto_t o{1, 1}, e{5, 1}, l{1, 1.2};
    ref_barras_t *rb = rb_crea(&datos, &o, &e, &l);
    rb->nBarras = 2;
    rb->barras = (barra_ref_t *)mem_calloc(2, sizeof(barra_ref_t));
    rb->barras[0] = {o, e, {0, 0}};
    rb->barras[1] = {{1, 1.2}, {5, 1.2}, {0, 0}};
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(zonas, raf_crea(REF_ARM_BARRAS, rb));
    pl_asigna_refuerzosArmForjado(zonas, pl);
    auto d = [](double v) {
        uint64_t b;
        memcpy(&b, &v, 8);
        std::string r;
        for (int k = 0; k < 8; k++) r += char(b >> (8 * k));
        return r;
    };
    auto resultado = [&](uint16_t barra, uint8_t diam) {
        return u16(1) + u16(1) + u16(barra) + d(1.5) + d(1.2) + d(4.5) + d(1.2) + std::string{'\5', '\6'} +
               std::string(1, (char)diam);
    };
    char *ruta = vdef_nombre_fichero_obra(uni_nombreObra);
    struct Caso {
        std::string registro;
        int aplicados, avisos;
        bool queda;
    } casos[] = {
        {resultado(2, 2), 1, 0, false},
        {resultado(2, 4), 0, 1, true},   // another diameter
        {resultado(3, 2), 0, 1, true},   // no bar 3
    };
    for (const Caso &c : casos) {
        vdir_crea_directorios_de_fichero(fichero().c_str());
        char sistema[1024];
        ASSERT_EQ(plat_ruta_sistema(fichero().c_str(), sistema, sizeof sistema), 0);
        UnidadPrueba::escribe(sistema, u16(0) + u16(1) + c.registro);
        s_grabados.clear();
        int aplicados = -1;
        std::vector<std::string> t =
            prueba_informes([&] { aplicados = uni_aplica_refuerzos_modificados(ruta, vdefObra.numGrupos, pl); });
        EXPECT_EQ(aplicados, c.aplicados);
        EXPECT_EQ(static_cast<int>(t.size()), c.avisos) << (t.empty() ? "" : t.front());
        EXPECT_EQ(std::filesystem::exists(sistema), c.queda);
        EXPECT_EQ(s_grabados, c.aplicados ? std::vector<uint16_t>{1} : std::vector<uint16_t>{});
        std::filesystem::remove(sistema);
    }
    const barra_ref_t &b = rb->barras[1];
    EXPECT_EQ(b.org.x, 1.5);
    EXPECT_EQ(b.ext.x, 4.5);
    EXPECT_EQ(b.patas[0], 5);
    EXPECT_EQ(b.patas[1], 6);
    EXPECT_EQ(rb->barras[0].org.x, 1.0);   // the other bar as it was
    cad_libera(ruta);
}

TEST_F(Refuerzos, RegistrosComprobadosAntesDeAplicarse)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    ASSERT_NE(pl, nullptr);
    char *ruta = vdef_nombre_fichero_obra(uni_nombreObra);
    struct Caso {
        std::string contenido;
        int avisos;
    } casos[] = {
        // a group beyond the job, a reinforcement the floor does not have, bar 0
        {u16(0) + u16(3) + registro(9, 1, 1) + registro(1, 1, 1) + registro(1, 0, 1), 3},
        // a record count beyond what the file holds
        {u16(0) + u16(5) + registro(7, 1, 1), 2},
        // a file of another version, and one shorter than its head
        {u16(1) + u16(1) + registro(1, 1, 1), 1},
        {std::string(1, '\0'), 1},
    };
    for (const Caso &c : casos) {
        vdir_crea_directorios_de_fichero(fichero().c_str());
        char sistema[1024];
        ASSERT_EQ(plat_ruta_sistema(fichero().c_str(), sistema, sizeof sistema), 0);
        UnidadPrueba::escribe(sistema, c.contenido);
        int aplicados = -1;
        std::vector<std::string> t =
            prueba_informes([&] { aplicados = uni_aplica_refuerzos_modificados(ruta, vdefObra.numGrupos, pl); });
        EXPECT_EQ(aplicados, 0);
        EXPECT_EQ(static_cast<int>(t.size()), c.avisos) << c.contenido.size();
        EXPECT_FALSE(std::filesystem::exists(sistema));
        EXPECT_EQ(ope_nGrupoActual, 1);
    }
    cad_libera(ruta);
}

}  // namespace

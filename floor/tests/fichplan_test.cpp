// Tests of loading a floor group from its file and saving it: the names,
// the save seen after each of its steps, a failed save, the load with the
// shell's callbacks recorded.
#include "fichplan.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bigpilar.h"
#include "fpe.h"
#include "leeplant.h"
#include "pantuni.h"
#include "progvar.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkspy.h"

namespace {

// What the shell's seven callbacks were called with.
struct Llamadas {
    std::vector<std::string> registro;   // one line a call
    int16_t noSeAnyaden = 0;             // slot 1's answer
    bool generarPanyo = false;           // slot 0 adds one panel with its shear wall
    std::vector<size_t> panyosRehechos;  // slot 4: the size of each list
};
Llamadas g;
PruebaPlanta *g_prueba = NULL;   // the running test, for the callbacks' floors

class CargaPlanta : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        g = Llamadas{};
        g_prueba = this;
        progEje = 0;
        vdefLectPlanta = 0;
        pasarAEntradaPilares = 0;
        borrarEsfuerzosBarras = 0;
        plantaSeleccionadaGrupo = 0;
    }
    void TearDown() override
    {
        if (fpl_funciones_cambios_carga_planta() != NULL) fpl_libera_funciones_cambios_carga_planta();
        fpl_asigna_paso_grabacion(NULL);
        fpl_asigna_lector(NULL);
        progEje = 0;
        vdefLectPlanta = 0;
        pasarAEntradaPilares = 0;
        plantaSeleccionadaGrupo = 0;
        g_prueba = NULL;
        PruebaFicherosObra::TearDown();
    }
    static std::string pln(uint16_t ngr, const char *ext = ".PLN")
    {
        char b[32];
        snprintf(b, sizeof b, "\\OBRAS\\CASA.DAT\\GR%03u%s", (unsigned)ngr, ext);
        return prueba_sistema(b);
    }
    static bool existe(const std::string &ruta) { return std::filesystem::exists(ruta); }
    // The stored bar forces of the job, in its temporary folder.
    static void pon_esfuerzos()
    {
        std::filesystem::create_directories(prueba_sistema("\\OBRAS\\CASA.TMP"));
        prueba_escribe_bytes(prueba_sistema("\\OBRAS\\CASA.TMP\\esfbar.dat"), "x");
        prueba_escribe_bytes(prueba_sistema("\\OBRAS\\CASA.TMP\\esfbar.ind"), "x");
        ASSERT_TRUE(fpe_existen_esfuerzos(&vdefObra));
    }
    // The one-button boxes that f shows, as the test-run log holds them.
    std::string mensajes(const std::function<void()> &f)
    {
        const std::filesystem::path lst = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
        std::filesystem::remove(lst);
        unidad.pon("VELKTEST", "1");
        f();
        unidad.quita("VELKTEST");
        return std::filesystem::exists(lst) ? UnidadPrueba::lee(lst) : "";
    }
    static void registra()
    {
        fpl_registra_funciones_cambios_carga_planta(generar, anyadir, eliminar, corregir, rehacer, info2, fin);
    }
    // A floor of group ngr with one beam, saved.
    planta_uni_t *planta_con_viga(uint16_t ngr)
    {
        planta_uni_t *p = planta();
        p->nGrupo = ngr;
        viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 4, 0)});
        EXPECT_TRUE(fpl_graba_planta(ngr, p));
        return p;
    }

    // Slot 0: one shear wall on the floor, with its part, its beam and,
    // when asked, one panel.
    static void generar(uint16_t numPantallas, uint16_t ngr, planta_uni_t *pl, lista_t *panyos)
    {
        g.registro.push_back("generar " + std::to_string(numPantallas) + " " + std::to_string(ngr) +
                             (panyos != NULL ? " con lista" : ""));
        PruebaPlanta *t = g_prueba;
        planta_uni_t *antes = t->pl_;
        t->pl_ = pl;
        bigpilar_t *parte = bp_crea_de_pantalla(NULL, 1, 1, 2, 2, 0.3, 1.2, 0);
        l_insertar_cola(parte, pl->pilares);
        viga_t *vi = t->viga(VPIL_PANTALLA, 0.3, {t->apoyo(APO_NADA, 2, 1.4), t->apoyo(APO_NADA, 2, 2.6)});
        t->pl_ = antes;
        pantalla_uni_t *s = (pantalla_uni_t *)mem_calloc(1, sizeof(pantalla_uni_t));
        s->npilares = 1;
        s->pilares = (bigpilar_t **)mem_calloc(1, sizeof(bigpilar_t *));
        s->pilares[0] = parte;
        s->nvigas = 1;
        s->vigas = (viga_t **)mem_calloc(1, sizeof(viga_t *));
        s->vigas[0] = vi;
        s->datos = (uint16_t *)mem_calloc(1, sizeof(uint16_t));
        l_insertar_cola(s, pl->pantallas);
        if (panyos != NULL) {
            lista_t *suyos = NULL;
            if (g.generarPanyo) {
                panyo_t *pa = pa_crea(PANYO_HUECO, 0, 0, 0, NULL, 0, NULL, NULL, 0, 0, pl);
                l_insertar_cola(pa, pl->panyos);
                suyos = l_insertar_cola(pa, l_crear());
            }
            l_insertar_cola(suyos, panyos);
        }
    }
    static int16_t anyadir(planta_uni_t *, lista_t *vigas, uint16_t ngr)
    {
        g.registro.push_back("anyadir " + std::to_string(l_longitud(vigas)) + " " + std::to_string(ngr));
        return g.noSeAnyaden;
    }
    static void eliminar(uint16_t ngr) { g.registro.push_back("eliminar " + std::to_string(ngr)); }
    static int16_t corregir(planta_uni_t *, int16_t, int16_t) { return 1; }
    static void rehacer(lista_t *panyos, planta_uni_t *, int16_t recalcular, int16_t modo)
    {
        g.registro.push_back("rehacer " + std::to_string(l_longitud(panyos)) + " " + std::to_string(recalcular) + " " +
                             std::to_string(modo));
    }
    static void info2(const char *texto, const char *valor)
    {
        g.registro.push_back(std::string("info [") + texto + "] [" + valor + "]");
    }
    static void fin() { g.registro.push_back("fin"); }
};

std::vector<std::string> g_pasos;
std::string g_anterior;   // GR001.PLN before the save

// The file of group 1 after each step of a save: complete (the old bytes or
// the new), and what ".PL$" holds.
void mira_paso(int paso, uint16_t ngr)
{
    const std::string base = prueba_sistema("\\OBRAS\\CASA.DAT\\GR001");
    const std::string pln = std::filesystem::exists(base + ".PLN") ? UnidadPrueba::lee(base + ".PLN") : "-";
    const std::string anterior = std::filesystem::exists(base + ".PL$") ? UnidadPrueba::lee(base + ".PL$") : "-";
    const std::string tmp = std::filesystem::exists(base + ".TMP") ? UnidadPrueba::lee(base + ".TMP") : "-";
    auto como = [&](const std::string &s) {
        if (s == "-") return std::string("-");
        if (s == g_anterior) return std::string("viejo");
        if (s == tmp) return std::string("nuevo");
        return std::string("otro");
    };
    g_pasos.push_back(std::to_string(paso) + " " + std::to_string(ngr) + " PLN " + como(pln) + " PL$ " + como(anterior));
}

TEST_F(CargaPlanta, NombresDeLosFicheros)
{
    struct Caso {
        uint16_t ngr;
        BOOL temporal;
        const char *fichero;
    } casos[] = {{0, FALSO, "GR000.PLN"}, {12, FALSO, "GR012.PLN"}, {3, CIERTO, "GR003.TMP"}, {123, FALSO, "GR123.PLN"}};
    for (const Caso &c : casos) {
        const std::string r = prueba_sistema_libera(fpl_nombre_fichero_planta(vdefObra.nombre, c.ngr, c.temporal));
        EXPECT_EQ(r, prueba_sistema((std::string("\\OBRAS\\CASA.DAT\\") + c.fichero).c_str())) << c.ngr;
    }
    EXPECT_EQ(prueba_sistema_libera(fpl_nombre_fichero_fus(7)), prueba_sistema("\\OBRAS\\CASA.TMP\\GR007.FUS"));
    char *nulo = (char *)"x";
    std::vector<std::string> cajas = prueba_informes([&] { nulo = fpl_nombre_fichero_planta(NULL, 1, FALSO); });
    EXPECT_EQ(nulo, nullptr);
    EXPECT_THAT(cajas, ::testing::ElementsAre(Informe("(obra) != NULL")));
}

// The name filter of typed file names: eight characters at most, never past
// the buffer, the characters a name may not hold marked by their high bit.
TEST_F(CargaPlanta, FiltroDeNombresDeFichero)
{
    struct Caso {
        const char *texto;
        size_t tamanyo;
        const char *resultado;
    } casos[] = {
        {"OBRA_1", 9, "OBRA_1"},
        {"LARGUISIMO", 9, "LARGUISI"},
        {"L J.A", 9, "L\xA0J\xAE" "A"},
        {"LJA", 3, "LJ"},         // cut at the buffer
        {"", 9, "previo"},         // nothing typed: left as it was
    };
    for (const Caso &c : casos) {
        char destino[16] = "previo";
        fpl_filtra_nombre_fichero(c.texto, destino, c.tamanyo);
        EXPECT_STREQ(destino, c.resultado) << c.texto;
    }
}

TEST_F(CargaPlanta, ExisteSoloConBytes)
{
    EXPECT_FALSE(fpl_existe_fichero_planta(1));
    std::filesystem::create_directories(prueba_sistema("\\OBRAS\\CASA.DAT"));
    prueba_escribe_bytes(pln(1), "");
    EXPECT_FALSE(fpl_existe_fichero_planta(1));
    planta_con_viga(1);
    EXPECT_TRUE(fpl_existe_fichero_planta(1));
}

TEST_F(CargaPlanta, CadaPasoDeLaGrabacionDejaUnFicheroCompleto)
{
    planta_uni_t *p = planta_con_viga(1);
    g_anterior = UnidadPrueba::lee(pln(1));
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 3), apoyo(APO_NADA, 4, 3)});
    g_pasos.clear();
    fpl_asigna_paso_grabacion(mira_paso);
    ASSERT_TRUE(fpl_graba_planta(1, p));
    // The ".PLN" holds the old floor until the rename puts the new one there
    // in one step; the old one is kept in ".PL$" before that.
    EXPECT_THAT(g_pasos, ::testing::ElementsAre("1 1 PLN viejo PL$ -", "2 1 PLN viejo PL$ viejo",
                                                "3 1 PLN otro PL$ viejo"));
    const std::string nuevo = UnidadPrueba::lee(pln(1));
    EXPECT_NE(nuevo, g_anterior);
    EXPECT_EQ(UnidadPrueba::lee(pln(1, ".PL$")), g_anterior);
    EXPECT_FALSE(existe(pln(1, ".TMP")));
    EXPECT_FALSE(existe(pln(1, ".PL~")));

    // A third save keeps the second in ".PL$".
    fpl_asigna_paso_grabacion(NULL);
    ASSERT_TRUE(fpl_graba_planta(1, p));
    EXPECT_EQ(UnidadPrueba::lee(pln(1, ".PL$")), nuevo);
}

TEST_F(CargaPlanta, PrimeraGrabacionSinAnterior)
{
    g_anterior = "";
    g_pasos.clear();
    fpl_asigna_paso_grabacion(mira_paso);
    planta_con_viga(1);
    EXPECT_THAT(g_pasos, ::testing::ElementsAre("1 1 PLN - PL$ -", "3 1 PLN otro PL$ -"));
}

// The rename cannot put the new file in place: the save fails naming the
// file, the old ".PLN" stays and nothing is left behind.
void pln_ocupado(int paso, uint16_t)
{
    if (paso != FPL_PASO_ANTERIOR) return;
    const std::string base = prueba_sistema("\\OBRAS\\CASA.DAT\\GR001");
    std::filesystem::rename(base + ".PLN", base + ".VIE");
    std::filesystem::create_directories(base + ".PLN/dentro");
}

TEST_F(CargaPlanta, UnRenombradoFallidoHaceFallarLaGrabacion)
{
    planta_uni_t *p = planta_con_viga(1);
    const std::string viejo = UnidadPrueba::lee(pln(1));
    pon_esfuerzos();
    borrarEsfuerzosBarras = 1;
    fpl_asigna_paso_grabacion(pln_ocupado);
    BOOL bien = CIERTO;
    const std::string m = mensajes([&] { bien = fpl_graba_planta(1, p); });
    EXPECT_FALSE(bien);
    EXPECT_THAT(m, ::testing::HasSubstr("No se ha podido grabar el fichero"));
    EXPECT_THAT(m, ::testing::HasSubstr("GR001.PLN"));
    EXPECT_FALSE(existe(pln(1, ".TMP")));
    EXPECT_EQ(UnidadPrueba::lee(pln(1, ".PL$")), viejo);
    EXPECT_TRUE(fpe_existen_esfuerzos(&vdefObra));   // a failed save keeps the bar forces
    borrarEsfuerzosBarras = 0;
}

TEST_F(CargaPlanta, GrabarConEsfuerzosObsoletosLosBorra)
{
    planta_uni_t *p = planta_con_viga(1);
    pon_esfuerzos();
    ASSERT_TRUE(fpl_graba_planta(1, p));
    EXPECT_TRUE(fpe_existen_esfuerzos(&vdefObra));
    borrarEsfuerzosBarras = 1;
    ASSERT_TRUE(fpl_graba_planta(1, p));
    borrarEsfuerzosBarras = 0;
    EXPECT_FALSE(fpe_existen_esfuerzos(&vdefObra));
}

int g_puntosLiberados = 0;

TEST_F(CargaPlanta, LeeElGrupoConLosDatosDeLaObra)
{
    planta_con_viga(2);
    g_puntosLiberados = 0;
    fpl_registra_libera_punto_guardado([] { g_puntosLiberados++; });
    planta_uni_t *r = fpl_lee_grupo(2, 0);
    fpl_registra_libera_punto_guardado(NULL);
    EXPECT_EQ(g_puntosLiberados, 1);   // the drop-panel tool's point, before the read
    ASSERT_NE(r, nullptr);
    INVARIANTES_PLANTA(r);
    EXPECT_EQ(pl_nGrupo_planta(r), 2);
    EXPECT_EQ(l_longitud(pl_vigas(r)), 1);
    EXPECT_EQ(pl_numplantas(r), 3);   // the job's, not the file's
    EXPECT_EQ(pl_hayCambios(r), 0);
    pl_borra(r);
}

TEST_F(CargaPlanta, PantallasDeVigasDespuesDeOtras)
{
    struct Caso {
        std::vector<tipoViga_t> tipos;
        bool despues;
    } casos[] = {{{}, false},
                 {{VPIL_PANTALLA}, false},
                 {{VPIL_PANTALLA, VPIL_PANTALLA, VPLANA}, false},
                 {{VPLANA, VPIL_PANTALLA}, true},
                 {{VPIL_PANTALLA, VPLANA, VPIL_PANTALLA}, true}};
    for (const Caso &c : casos) {
        planta_uni_t *p = planta();
        for (tipoViga_t t : c.tipos) viga(t, 0.3, {apoyo(APO_NADA, 0, 0), apoyo(APO_NADA, 1, 0)});
        EXPECT_EQ(fpl_hay_vigas_de_pantallas_despues_de_otras_vigas(pl_vigas(p)) != 0, c.despues) << c.tipos.size();
    }
}

// The selector's load of a group's own floor in the floor-entry mode: the
// shear walls of the group are generated first and the new ones added.
TEST_F(CargaPlanta, PantallasNuevasSeAnyadenYUnaPlantaSoloDePantallasSeGraba)
{
    registra();
    planta_uni_t *p = planta();   // group 1, empty
    ASSERT_TRUE(fpl_graba_planta(1, p));
    const std::string vacia = UnidadPrueba::lee(pln(1));
    progEje = PUNIDIR;
    vdefLectPlanta = CARGA_PLANTA_PROPIA;
    planta_uni_t *r = fpl_lee_grupo(1, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(l_longitud(pl_pantallas(r)), 1);
    EXPECT_EQ(l_longitud(pl_vigas(r)), 1);
    EXPECT_EQ(pl_hayCambios(r), 0);   // saved at once
    EXPECT_NE(UnidadPrueba::lee(pln(1)), vacia);
    EXPECT_EQ(UnidadPrueba::lee(pln(1, ".PL$")), vacia);
    EXPECT_THAT(g.registro, ::testing::IsSupersetOf({std::string("generar 0 1 con lista"), std::string("anyadir 1 1"),
                                                     std::string("eliminar 1")}));
    EXPECT_EQ(pasarAEntradaPilares, 0);
    pl_borra(r);
}

TEST_F(CargaPlanta, PantallasQueNoSePuedenAnyadirPasanAEntradaDePilares)
{
    registra();
    planta_con_viga(1);
    const std::string antes = UnidadPrueba::lee(pln(1));
    progEje = PUNIDIR;
    vdefLectPlanta = CARGA_PLANTA_PROPIA;
    g.noSeAnyaden = 1;
    g.generarPanyo = true;
    planta_uni_t *r = fpl_lee_grupo(1, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(pasarAEntradaPilares, 1);
    EXPECT_EQ(pl_hayCambios(r), 0);
    // The panel generated with the new shear wall is the floor's.
    ASSERT_EQ(l_longitud(pl_panyos(r)), 1);
    EXPECT_EQ(pa_planta((panyo_t *)l_cabeza(pl_panyos(r))), r);
    EXPECT_THAT(g.registro, ::testing::Not(::testing::Contains("eliminar 1")));
    EXPECT_EQ(UnidadPrueba::lee(pln(1)), antes);   // nothing saved
    pl_borra(r);
}

TEST_F(CargaPlanta, CopiaDeOtroGrupoNoSeGraba)
{
    registra();
    planta_con_viga(1);
    planta_uni_t *p2 = planta();
    p2->nGrupo = 2;
    ASSERT_TRUE(fpl_graba_planta(2, p2));
    const std::string grupo2 = UnidadPrueba::lee(pln(2));
    progEje = PUNIDIR;
    vdefLectPlanta = CARGA_PLANTA_COPIA;
    planta_uni_t *r = fpl_carga_planta(1, fpl_crea_pilares_grupo(2), 2, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(pl_nGrupo_planta(r), 2);
    EXPECT_EQ(l_longitud(pl_pantallas(r)), 1);   // group 2's shear walls
    EXPECT_EQ(l_longitud(pl_vigas(r)), 2);       // the copied beam and the shear wall's
    EXPECT_EQ(pl_hayCambios(r), 1);
    EXPECT_THAT(g.registro, ::testing::Contains("generar 0 2 con lista"));
    EXPECT_THAT(g.registro, ::testing::Not(::testing::Contains(::testing::HasSubstr("eliminar"))));
    EXPECT_EQ(UnidadPrueba::lee(pln(2)), grupo2);
    EXPECT_FALSE(existe(pln(2, ".PL$")));
    pl_borra(r);
}

TEST_F(CargaPlanta, PlantaSinVigasFueraDeLaSeleccionGeneraSusPantallas)
{
    registra();
    planta_uni_t *p = planta();
    ASSERT_TRUE(fpl_graba_planta(1, p));
    progEje = PUNIDIR;
    planta_uni_t *r = fpl_lee_grupo(1, 0);
    ASSERT_NE(r, nullptr);
    EXPECT_THAT(g.registro, ::testing::Contains("generar 0 1"));
    EXPECT_EQ(l_longitud(pl_pantallas(r)), 1);
    pl_borra(r);
}

// A reader around the real one that lists panels to rebuild and reports a
// repair, as the reader does for old files: a panel beside a column piece
// and one beside a free beam.
int16_t g_reparada = 0;
bool g_lectorNulo = false;
bool g_conPanyos = true;
bool g_alineacionesBien = true;   // else the floor read has an alignment without beams
planta_uni_t *lector_con_panyos(lista_t *pilares, lista_t *pantallas, lista_t *vigasPantallas, FILE *f,
                                lista_t **porRehacer, uint16_t o, uint16_t d, lista_t *pn, lista_t *vn, BOOL copia,
                                int16_t *rehacer, fpl_info2_t i2, fpl_fin_mensaje_t fin, progreso_t *prg)
{
    if (g_lectorNulo) return NULL;
    planta_uni_t *pl = lpl_lee_planta(pilares, pantallas, vigasPantallas, f, porRehacer, o, d, pn, vn, copia, rehacer,
                                      i2, fin, prg);
    *rehacer = g_reparada;
    if (!g_alineacionesBien && pl != NULL) {
        if (pl->alivigas == NULL) pl->alivigas = arr_CrearPunteros();
        arr_AnyadirPuntero(pl->alivigas, alvi_crea(CIERTO));
    }
    if (!g_conPanyos) return pl;
    PruebaPlanta *t = g_prueba;
    planta_uni_t *antes = t->pl_;
    t->pl_ = pl;
    bigpilar_t *bp = t->pilar(5, 5);
    viga_t *a = t->viga(VPLANA, 0.3, {bp, t->apoyo(APO_NADA, 8, 5)});
    viga_t *b = t->viga(VPLANA, 0.3, {t->apoyo(APO_NADA, 0, 9), t->apoyo(APO_NADA, 4, 9)});
    panyo_t *junto = t->panyo(PANYO_LOSA, {{a->trozos_viga[0], LADO_TRV_IZQ}});
    panyo_t *lejos = t->panyo(PANYO_LOSA, {{b->trozos_viga[0], LADO_TRV_IZQ}});
    t->pl_ = antes;
    *porRehacer = l_crear();
    l_insertar_cola(junto, *porRehacer);
    l_insertar_cola(lejos, *porRehacer);
    return pl;
}

TEST_F(CargaPlanta, PanyosPorRehacerFiltradosPorLaPlantaSeleccionada)
{
    registra();
    planta_con_viga(1);
    fpl_asigna_lector(lector_con_panyos);
    struct Caso {
        uint8_t seleccionada;
        int16_t reparada;
        const char *rehechos;
        const char *texto;
    } casos[] = {{0, 0, "rehacer 2 1 1", "] ["},
                 {1, 0, "rehacer 1 1 1", "] ["},
                 {0, 1, "rehacer 2 0 1", " (puntos de formato anterior)] ["}};
    for (const Caso &c : casos) {
        g.registro.clear();
        plantaSeleccionadaGrupo = c.seleccionada;
        g_reparada = c.reparada;
        g_alineacionesBien = false;   // nothing saved here
        planta_uni_t *r = fpl_lee_grupo(1, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_THAT(g.registro, ::testing::Contains(c.rehechos)) << (int)c.seleccionada;
        EXPECT_THAT(g.registro, ::testing::Contains(::testing::AllOf(::testing::StartsWith("info [Rehaciendo pa"),
                                                                     ::testing::HasSubstr(c.texto))))
            << (int)c.seleccionada;
        EXPECT_EQ(pl_rehacer_alivigas(r), 1);
        pl_borra(r);
    }
    g_alineacionesBien = true;
}

TEST_F(CargaPlanta, PlantaReparadaSeGrabaSalvoConAlineacionesPorRehacer)
{
    registra();
    planta_con_viga(1);
    fpl_asigna_lector(lector_con_panyos);
    g_conPanyos = false;
    static int s_grabaciones;
    s_grabaciones = 0;
    fpl_asigna_paso_grabacion([](int paso, uint16_t) {
        if (paso == FPL_PASO_RENOMBRADO) s_grabaciones++;
    });
    struct Caso {
        int16_t reparada;
        BOOL alineacionesBien;
        int grabaciones;
    } casos[] = {{1, CIERTO, 1}, {1, FALSO, 0}, {0, CIERTO, 0}};
    for (const Caso &c : casos) {
        s_grabaciones = 0;
        g_reparada = c.reparada;
        g_alineacionesBien = c.alineacionesBien;
        planta_uni_t *r = fpl_lee_grupo(1, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(s_grabaciones, c.grabaciones) << c.reparada << c.alineacionesBien;
        EXPECT_EQ(pl_hayCambios(r), 0);
        pl_borra(r);
    }
    g_conPanyos = true;
    g_alineacionesBien = true;
}

TEST_F(CargaPlanta, ElLectorSinPlantaDaNull)
{
    registra();
    planta_con_viga(1);
    fpl_asigna_lector(lector_con_panyos);
    g_lectorNulo = true;
    progEje = PUNIDIR;
    vdefLectPlanta = CARGA_PLANTA_PROPIA;
    EXPECT_EQ(fpl_lee_grupo(1, 0), nullptr);
    g_lectorNulo = false;
    EXPECT_THAT(g.registro, ::testing::Not(::testing::Contains(::testing::HasSubstr("anyadir"))));
}

TEST_F(CargaPlanta, PilaresDelGrupoConMensajeDeProgreso)
{
    registra();
    lista_t *l = fpl_crea_pilares_grupo(1);
    EXPECT_EQ(l_longitud(l), 0);
    l_destruir(l);
    ASSERT_EQ(g.registro.size(), 2u);
    EXPECT_THAT(g.registro[0], ::testing::StartsWith("info [ Leyendo pilares] ["));
    EXPECT_THAT(g.registro[0], ::testing::EndsWith(" 1]"));
    EXPECT_EQ(g.registro[1], "fin");
}

TEST_F(CargaPlanta, TablaDeFuncionesUnaVez)
{
    EXPECT_EQ(fpl_funciones_cambios_carga_planta(), nullptr);
    registra();
    ASSERT_NE(fpl_funciones_cambios_carga_planta(), nullptr);
    EXPECT_EQ(fpl_funciones_cambios_carga_planta()->fptr_mv_pedir_correccion_vigas_mal, &corregir);
    std::vector<std::string> cajas = prueba_informes([] { registra(); });
    EXPECT_THAT(cajas, ::testing::ElementsAre(Informe("s_funciones_cambios_carga_planta == NULL")));
}

// A save that cannot write its file (the temporary name taken by a folder,
// as a folder that cannot be written; the disk full, as a file size limit):
// reported naming the file, GR001.PLN and GR001.PL$ as they were, nothing
// left behind, the floor in memory as edited.
TEST_F(CargaPlanta, GrabacionQueNoPuedeEscribirDejaLosFicherosComoEstaban)
{
    struct Caso {
        const char *que;
        bool discoLleno;
    } casos[] = {{"folder that cannot be written", false}, {"disk full", true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        planta_uni_t *p = planta_con_viga(1);
        viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 2), apoyo(APO_NADA, 4, 2)});
        ASSERT_TRUE(fpl_graba_planta(1, p));
        const std::string viejo = UnidadPrueba::lee(pln(1)), anterior = UnidadPrueba::lee(pln(1, ".PL$"));
        viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 4), apoyo(APO_NADA, 4, 4)});
        if (!c.discoLleno) std::filesystem::create_directories(pln(1, ".TMP") + "/dentro");
        struct rlimit antes {};
        if (c.discoLleno) {
            getrlimit(RLIMIT_FSIZE, &antes);
            signal(SIGXFSZ, SIG_IGN);
            struct rlimit poco = antes;
            // Room for the message's log but not for the floor's file.
            ASSERT_GT(viejo.size(), 400u);
            poco.rlim_cur = 400;
            setrlimit(RLIMIT_FSIZE, &poco);
        }
        BOOL bien = CIERTO;
        const std::string m = mensajes([&] { bien = fpl_graba_planta(1, p); });
        if (c.discoLleno) {
            setrlimit(RLIMIT_FSIZE, &antes);
            signal(SIGXFSZ, SIG_DFL);
        } else {
            std::filesystem::remove_all(pln(1, ".TMP"));
        }
        EXPECT_FALSE(bien);
        EXPECT_THAT(m, ::testing::HasSubstr("No se ha podido grabar el fichero"));
        EXPECT_THAT(m, ::testing::HasSubstr("GR001.TMP"));
        EXPECT_EQ(UnidadPrueba::lee(pln(1)), viejo);
        EXPECT_EQ(UnidadPrueba::lee(pln(1, ".PL$")), anterior);
        EXPECT_FALSE(existe(pln(1, ".TMP")));
        EXPECT_FALSE(existe(pln(1, ".PL~")));
        EXPECT_EQ(l_longitud(p->vigas), 3);
        // Once the disk has room again the same floor is saved.
        EXPECT_TRUE(fpl_graba_planta(1, p));
        EXPECT_NE(UnidadPrueba::lee(pln(1)), viejo);
    }
}

// A program killed at any step of a save: the group's file is complete,
// the old floor up to the rename and the new one after it.
TEST_F(CargaPlanta, ProgramaMuertoDuranteLaGrabacionDejaUnFicheroCompleto)
{
    registra();
    planta_uni_t *p = planta_con_viga(1);
    ASSERT_TRUE(fpl_graba_planta(1, p));
    const std::string viejo = UnidadPrueba::lee(pln(1));
    viga(VPLANA, 0.3, {apoyo(APO_NADA, 0, 3), apoyo(APO_NADA, 4, 3)});
    struct Caso {
        int paso;
        bool nuevo;   // GR001.PLN holds the new floor
    } casos[] = {{FPL_PASO_ESCRITO, false}, {FPL_PASO_ANTERIOR, false}, {FPL_PASO_RENOMBRADO, true}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.paso);
        static int s_paso;
        s_paso = c.paso;
        fflush(NULL);
        const pid_t hijo = fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            fpl_asigna_paso_grabacion([](int paso, uint16_t) {
                if (paso == s_paso) kill(getpid(), SIGKILL);
            });
            fpl_graba_planta(1, p);
            _exit(0);
        }
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);
        const std::string ahora = UnidadPrueba::lee(pln(1));
        EXPECT_EQ(ahora == viejo, !c.nuevo);
        // The next start reads the group's file whole.
        planta_uni_t *leida = fpl_carga_planta(1, fpl_crea_pilares_grupo(1), 1, 0);
        ASSERT_NE(leida, nullptr);
        EXPECT_EQ(l_longitud(leida->vigas), c.nuevo ? 2 : 1);
        pl_borra(leida);
        // What the killed save left aside does not stop the next one.
        ASSERT_TRUE(fpl_graba_planta(1, p));
        if (c.nuevo) {
            EXPECT_EQ(UnidadPrueba::lee(pln(1)), ahora);
        }
        prueba_escribe_bytes(pln(1), viejo);
    }
}

}  // namespace

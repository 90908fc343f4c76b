// Tests of the job file dialog on a fixture folder: the lists and their
// sorts, ".." only below a drive root, open handing back the job's own
// title, a new job, deleting (a read-only file and the open job stop it),
// the secondary files, the copy with its old job replaced and the test-run
// start folder.
#include "prueba_cajas.h"
#include "prueba_dialogo.h"
#include "prueba_pixeles.h"
#include "utilbmp.h"

#include <chrono>
#include <functional>

#include "dfcopia.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "dlgcopia.h"
#include "dlgenvio.h"
#include "listaitm.h"
#include "maildir.h"
#include "popupitm.h"
#include <sys/stat.h>
#include "dlgobra.h"
#include "plat_unidad.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

namespace fs = std::filesystem;

// While true, ficheros answers 0 to the deletion question, which stands for a program that will
// not let the job go. SetUp puts it back to false, so a test turns it on for itself.
static bool s_rehusa = false;

// A job X.Q8E: the primary file, kind 1 "X.Q8S" and kind 3 "X.Q8R".
static int16_t ficheros(const char *org, const char *dst, int16_t tipo, char ***f, char ***d, int16_t operacion)
{
    // The refusal comes before a list is allocated, so the caller gets 0 with nothing to release.
    if (operacion == DFICH_BORRADO && s_rehusa) return 0;
    // Indexed directly by tipo, which must lie within 0 to 3. Kind 2 is a gap in the numbering and
    // answers 0, as a kind this program does not use.
    static const char *const ext[4] = {".Q8E", ".Q8S", nullptr, ".Q8R"};
    if (ext[tipo] == nullptr) return 0;
    // Swaps the last four characters for the extension of the kind: "GAMMA.Q8E" with kind 1 gives
    // "GAMMA.Q8S". The base must therefore end in a four-character extension. The result is a
    // duplicate that someone has to release with cad_libera.
    auto nombre = [&](const char *base) {
        std::string s = base;
        return cad_duplica((s.substr(0, s.size() - 4) + ext[tipo]).c_str());
    };
    // The existence question leaves f and d alone. The name built is in the program's own form, so
    // it is turned into a system path before the file system is asked, and released here because
    // it does not leave the function.
    if (operacion == DFICH_EXISTEN) {
        char sis[VELK_MAX_PATH];
        char *n = nombre(org);
        vdir_ruta_sistema(n, sis, sizeof sis);
        cad_libera(n);
        return fs::exists(sis) ? 1 : 0;
    }
    // The array and the string in it are handed over to the caller; nothing here releases them.
    // The destination list is filled just when both d and dst are given, so a question about one
    // job alone passes no dst.
    if (f != nullptr) {
        *f = static_cast<char **>(mem_malloc(sizeof(char *)));
        (*f)[0] = nombre(org);
    }
    if (d != nullptr && dst != nullptr) {
        *d = static_cast<char **>(mem_malloc(sizeof(char *)));
        (*d)[0] = nombre(dst);
    }
    return 1;
}

// A job file starts "OBRA" and holds its title from byte 4 on.
static int16_t titulo(const char *fichero, int16_t tam, char *t)
{
    // A file shorter than four bytes compares unequal as well and gives 0. "OBRAMedia" gives the
    // title "Media", cut to tam - 1 characters if it is longer; the "NADA" in OTRA.Q8E gives 0,
    // which keeps that file out of the job list.
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(fichero, sis, sizeof sis);
    std::string s = UnidadPrueba::lee(sis);
    if (s.compare(0, 4, "OBRA") != 0) return 0;
    snprintf(t, static_cast<size_t>(tam), "%s", s.substr(4).c_str());
    return 1;
}

// The path that nueva hands back. Left empty, nueva returns 0, the same answer as a user who gives
// up.
static std::string s_nuevaRuta;
static int s_nuevas = 0;
// Plays the program's part for both a new job and a copy: esNueva nonzero asks for a new job, zero
// for a copy. The ruta buffer must hold VELK_MAX_PATH characters and t 64.
static int16_t nueva(char *ruta, int16_t, char *t, int16_t *, int16_t esNueva)
{
    s_nuevas++;
    if (s_nuevaRuta.empty()) return 0;
    snprintf(ruta, VELK_MAX_PATH, "%s", s_nuevaRuta.c_str());
    snprintf(t, 64, "%s", esNueva ? "Nueva" : t);
    return 1;
}

// The main program's answer for a copy: the copy dialog.
static std::function<void(qdlog)> s_guionCopia;
// The copy dialog whose script has already run. It is separate from s_visto because the copy
// dialog runs while the job dialog is still open.
static qdlog s_vistoCopia = nullptr;
// Called for event after event, but it acts on the first one of a dialog. The dialog is noted
// before the script runs, so events raised by the script itself do not start it a second time.
static int16_t guion_copia(qdlog d, qevt)
{
    if (d == s_vistoCopia) return 1;
    s_vistoCopia = d;
    if (s_guionCopia) s_guionCopia(d);
    if ((d->estado & DLOG_TERMINADO) == 0) dlg_TerminaDlog(0);
    return 1;
}
// Hands a copy to the real copy dialog with the same buffers, and turns down a new job with 0, so
// tests using it reach that dialog through the copy button.
static int16_t copia_por_dialogo(char *ruta, int16_t tam, char *t, int16_t *unidad, int16_t esNueva)
{
    if (esNueva) return 0;
    return dfich_DialogoCopia(ruta, tam, t, unidad, 0, 0);
}

// What the test does inside the running dialog, once.
static std::function<void()> s_guion;
// Doubles as the scripts' way to reach the running dialog. A test that runs the dialog again must
// set it to null first: the new dialog may get the address of the old one, and guion would then
// neither run the script nor close it.
static qdlog s_visto = nullptr;
// Same scheme as guion_copia. A script that ends the dialog itself, as by pressing open, keeps its
// own result; otherwise 0 closes it so that the run returns.
static int16_t guion(qdlog d, qevt)
{
    if (d == s_visto) return 1;
    s_visto = d;
    if (s_guion) s_guion();
    if ((d->estado & DLOG_TERMINADO) == 0) dlg_TerminaDlog(0);   // nothing chosen: close
    return 1;
}

// The key that answers every box.
static uint16_t &s_tecla = caja_tecla;
// These are references, so resetting them in SetUp resets the shared variables of the box helper,
// not copies of them.
static int &s_cajas = caja_vistas;
static qdlog &s_caja = caja_ultima;
static int16_t (*const responde)(qdlog, qevt) = caja_responde;
static BOOL (*const sin_bloqueo)() = caja_sin_bloqueo;

// Fixture with three jobs, a foreign file, a job with secondary results and several folders. A
// test puts its actions in s_guion, calls ejecuta, which returns once the dialog closes, and then
// checks what the script stored.
class DialogoObras : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        plat_ventana_pon_gancho_bloqueo(sin_bloqueo);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        di_PonObservador(responde, nullptr);
        dfich_PonFuncionDialogo(guion);
        s_guion = nullptr;
        s_visto = nullptr;
        s_caja = nullptr;
        s_cajas = 0;
        s_tecla = PLAT_VK_ESCAPE;
        s_rehusa = false;
        s_nuevaRuta.clear();
        s_nuevas = 0;
        // The dialog remembers the last job and folder from one run to the next, and a remembered
        // folder wins over the requested one. Forgetting them here keeps the tests independent of
        // their order.
        plat_reinicia_carpetas_actuales();
        dfich_OlvidaUltimaObra();
        // Ages and titles are picked to tell the sorts apart: newest first gives BETA (100 s),
        // GAMMA (200 s), ALFA (300 s), while the names run ALFA, BETA, GAMMA. The lower-case
        // "alfa" comes first by title just when case is ignored.
        obra("OBRAS/ALFA", "Zeta de la obra", 300);
        obra("OBRAS/BETA", "alfa", 100);
        obra("OBRAS/GAMMA", "Media", 200);
        UnidadPrueba::escribe(unidad.en("OBRAS/OTRA.Q8E"), "NADA");   // not a job of ours
        UnidadPrueba::escribe(unidad.en("OBRAS/GAMMA.Q8S"), "resultados");
        // Of these three subfolders the job dialog is expected to list SUB alone; the copy dialog
        // lists CON.EXT too, which moves SUB to row 2 there.
        fs::create_directories(unidad.en("OBRAS/SUB"));
        fs::create_directories(unidad.en("OBRAS/.oculta"));
        fs::create_directories(unidad.en("OBRAS/CON.EXT"));
        fs::create_directories(unidad.en("VACIA"));
    }
    void TearDown() override
    {
        dfich_PonFuncionDialogo(nullptr);
        di_PonObservador(nullptr, nullptr);
        // This form of fs::permissions throws if the folder is missing, so a test that deletes
        // OBRAS has to create it again before it ends.
        fs::permissions(unidad.en("OBRAS"), fs::perms::owner_all, fs::perm_options::add);
        PruebaDialogo::TearDown();
    }
    // A job written `antes` seconds ago.
    void obra(const std::string &rel, const std::string &t, int antes)
    {
        // The time is set after writing, since writing the file would stamp it with the present. A
        // larger value of antes makes an older job.
        fs::path p = unidad.en(rel + ".Q8E");
        UnidadPrueba::escribe(p, "OBRA" + t);
        fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::seconds(antes));
    }
    // Runs the dialog with the script already set in s_guion. The folder is passed in a local
    // buffer because the call may change it. The output pointers may be null; otherwise ruta needs
    // VELK_MAX_PATH characters, nombre and t at least 64.
    int16_t ejecuta(const char *carpeta, char *ruta = nullptr, char *nombre = nullptr, char *t = nullptr)
    {
        char r[VELK_MAX_PATH];
        snprintf(r, sizeof r, "%s", carpeta);
        char n[256] = "", tt[64] = "";
        int16_t res = dfich_SeleccionaObra("Q8E", r, n, 64, tt, ficheros, titulo, nueva, -1);
        // Copied whatever the result was, which lets a test check that a cancel left the folder as
        // it was given.
        if (ruta != nullptr) strcpy(ruta, r);
        if (nombre != nullptr) strcpy(nombre, n);
        if (t != nullptr) strcpy(t, tt);
        return res;
    }
    // Base names of the listed jobs in their present row order. Call it from a script, while the
    // dialog holds its lists.
    static std::vector<std::string> nombres()
    {
        std::vector<std::string> v;
        for (int16_t i = 0; i < dfich_NumObras(); i++) v.push_back(dfich_LineaObra(i)->nombre);
        return v;
    }
    static std::vector<std::string> carpetas()
    {
        std::vector<std::string> v;
        for (int16_t i = 0; i < dfich_NumCarpetas(); i++) v.push_back(dfich_LineaCarpeta(i)->nombre);
        return v;
    }
    // Turns a base name into its current row. Rows move when the order or the list changes, so
    // scripts look the job up right before selecting it. Gives -1 if it is not listed.
    static int16_t busca(const char *n)
    {
        for (int16_t i = 0; i < dfich_NumObras(); i++)
            if (strcmp(dfich_LineaObra(i)->nombre, n) == 0) return i;
        return -1;
    }
};

TEST_F(DialogoObras, ListasYLasTresOrdenaciones)
{
    std::vector<std::vector<std::string>> vistas;
    std::vector<std::string> dirs;
    // The order matters: the first reading is taken before a sort button is pressed, so it shows
    // the order the dialog opens with.
    s_guion = [&] {
        dirs = carpetas();
        vistas.push_back(nombres());   // opened: newest first
        dfich_PulsaOrden(DFICH_ORDEN_NOMBRE);
        vistas.push_back(nombres());
        dfich_PulsaOrden(DFICH_ORDEN_TITULO);
        vistas.push_back(nombres());
    };
    EXPECT_EQ(ejecuta("\\OBRAS"), DFICH_NADA);
    EXPECT_EQ(dirs, (std::vector<std::string>{"..", "SUB"}));
    ASSERT_EQ(vistas.size(), 3u);
    EXPECT_EQ(vistas[0], (std::vector<std::string>{"BETA", "GAMMA", "ALFA"}));
    EXPECT_EQ(vistas[1], (std::vector<std::string>{"ALFA", "BETA", "GAMMA"}));
    EXPECT_EQ(vistas[2], (std::vector<std::string>{"BETA", "GAMMA", "ALFA"}));   // alfa, Media, Zeta
    // The next opening marks the date button again.
    s_visto = nullptr;
    vistas.clear();
    s_guion = [&] { vistas.push_back(nombres()); };
    ejecuta("\\OBRAS");
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_EQ(vistas[0][0], "BETA");
}

// Goes from the root, where there is no parent to offer, into a folder with no jobs, and checks
// which buttons are left there.
TEST_F(DialogoObras, RaizSinPuntoPuntoYCarpetaSinObras)
{
    std::vector<std::string> raiz, vacia;
    int16_t obrasVacia = -1;
    std::vector<bool> botones;
    s_guion = [&] {
        raiz = carpetas();
        // Entering the folder replaces the list being walked. VACIA then shows just "..", so the
        // count drops to 1 and the loop ends at its next test.
        for (int16_t i = 0; i < dfich_NumCarpetas(); i++)
            if (strcmp(dfich_LineaCarpeta(i)->nombre, "VACIA") == 0) dfich_EntraCarpetaLista(i);
        vacia = carpetas();
        obrasVacia = dfich_NumObras();
        // In this order the buttons are open, new, copy, delete, send and delete secondary files.
        // With no job to act on, only the second should stay visible.
        for (int16_t id : {7, 8, 9, 10, 11, 12}) botones.push_back(dlg_ItemVisible(dlg_GetItem(s_visto, id)));
    };
    ejecuta("C:\\");
    ASSERT_FALSE(raiz.empty());
    EXPECT_NE(raiz[0], "..");
    EXPECT_EQ(std::count(raiz.begin(), raiz.end(), "OBRAS"), 1);
    EXPECT_EQ(vacia, (std::vector<std::string>{".."}));
    EXPECT_EQ(obrasVacia, 0);
    EXPECT_EQ(botones, (std::vector<bool>{false, true, false, false, false, false}));   // only "new"
}

// The title handed back must belong to the selected job, not to the first row: GAMMA is the second
// of three by date.
TEST_F(DialogoObras, AbrirDevuelveElTituloDeEsaObra)
{
    s_guion = [&] {
        dfich_PonObraActual(busca("GAMMA"));
        dfich_PulsaBoton(7);
    };
    char ruta[VELK_MAX_PATH], nombre[256], t[64];
    EXPECT_EQ(ejecuta("\\OBRAS", ruta, nombre, t), DFICH_ABIERTA);
    EXPECT_STREQ(nombre, "GAMMA");
    EXPECT_STREQ(t, "Media");
    EXPECT_STREQ(ruta, "C:\\OBRAS");
    // The next opening selects that job again.
    s_visto = nullptr;
    int16_t actual = -1;
    s_guion = [&] { actual = dfich_ObraActual(); };
    EXPECT_EQ(ejecuta("\\OBRAS"), DFICH_NADA);
    EXPECT_EQ(actual, 1);   // BETA, GAMMA, ALFA by date
}

// Three runs in a row. Opening ALFA makes C:\OBRAS the remembered folder; the second run walks
// into SUB and cancels; the third asks for \VACIA and still starts in C:\OBRAS, so the cancelled
// walk was not remembered.
TEST_F(DialogoObras, CancelarDevuelveLaCarpetaRecordada)
{
    s_guion = [&] {
        dfich_PonObraActual(busca("ALFA"));
        dfich_PulsaBoton(7);
    };
    ejecuta("\\OBRAS");
    s_visto = nullptr;
    std::string entrada;
    s_guion = [&] {
        dfich_EntraCarpetaLista(1);   // SUB
        entrada = dfich_CarpetaListada();
    };
    char ruta[VELK_MAX_PATH] = "";
    EXPECT_EQ(ejecuta("\\OBRAS", ruta), DFICH_NADA);
    EXPECT_EQ(entrada, "C:\\OBRAS\\SUB");
    EXPECT_STREQ(ruta, "\\OBRAS");   // untouched on cancel
    s_visto = nullptr;
    s_guion = [&] { entrada = dfich_CarpetaListada(); };
    ejecuta("\\VACIA");   // the remembered folder wins
    EXPECT_EQ(entrada, "C:\\OBRAS");
}

// The dialog has to split the full path nueva returns into folder and base name:
// "C:\OBRAS\SUB\NUEVA.Q8E" becomes "C:\OBRAS\SUB" and "NUEVA", although the dialog was opened in
// \OBRAS.
TEST_F(DialogoObras, NuevaObra)
{
    s_nuevaRuta = "C:\\OBRAS\\SUB\\NUEVA.Q8E";
    s_guion = [&] { dfich_PulsaBoton(8); };
    char ruta[VELK_MAX_PATH], nombre[256], t[64];
    EXPECT_EQ(ejecuta("\\OBRAS", ruta, nombre, t), DFICH_NUEVA);
    EXPECT_STREQ(ruta, "C:\\OBRAS\\SUB");
    EXPECT_STREQ(nombre, "NUEVA");
    EXPECT_STREQ(t, "Nueva");
}

TEST_F(DialogoObras, BorrarSoloLecturaYObraAbierta)
{
    s_tecla = PLAT_VK_RETURN;   // yes to "#912#"
    std::vector<std::string> tras;
    // The names are read inside the same run, so this also checks that the list is refreshed after
    // the deletion.
    s_guion = [&] {
        dfich_PonObraActual(busca("ALFA"));
        dfich_PulsaBoton(10);
        tras = nombres();
    };
    ejecuta("\\OBRAS");
    EXPECT_EQ(tras, (std::vector<std::string>{"BETA", "GAMMA"}));
    EXPECT_FALSE(fs::exists(unidad.en("OBRAS/ALFA.Q8E")));

    // A read-only file stops the deletion; so does the program's refusal.
    fs::permissions(unidad.en("OBRAS/GAMMA.Q8S"), fs::perms::owner_write, fs::perm_options::remove);
    s_visto = nullptr;
    // Two separate reasons to stop. GAMMA fails because its secondary file is read-only, and its
    // primary file must survive too. Just then is s_rehusa set, so BETA's deletion fails by the
    // refusal alone. The count is appended as text to travel in the same vector.
    s_guion = [&] {
        dfich_PonObraActual(busca("GAMMA"));
        dfich_PulsaBoton(10);
        tras = nombres();
        s_rehusa = true;
        dfich_PonObraActual(busca("BETA"));
        dfich_PulsaBoton(10);
        tras.push_back(std::to_string(dfich_NumObras()));
    };
    ejecuta("\\OBRAS");
    EXPECT_EQ(tras, (std::vector<std::string>{"BETA", "GAMMA", "2"}));
    EXPECT_TRUE(fs::exists(unidad.en("OBRAS/GAMMA.Q8E")));
    EXPECT_TRUE(fs::exists(unidad.en("OBRAS/BETA.Q8E")));
    fs::permissions(unidad.en("OBRAS/GAMMA.Q8S"), fs::perms::owner_write, fs::perm_options::add);
}

// The button for secondary files follows the selected job: hidden for ALFA, which has none, shown
// for GAMMA with its .Q8S, and hidden again once that file is deleted. The job's primary file must
// stay.
TEST_F(DialogoObras, FicherosSecundarios)
{
    std::vector<bool> visible;
    s_guion = [&] {
        qdlog d = s_visto;
        dfich_PonObraActual(busca("ALFA"));
        visible.push_back(dlg_ItemVisible(dlg_GetItem(d, 12)));
        dfich_PonObraActual(busca("GAMMA"));
        visible.push_back(dlg_ItemVisible(dlg_GetItem(d, 12)));
        dfich_PulsaBoton(12);
        visible.push_back(dlg_ItemVisible(dlg_GetItem(d, 12)));
    };
    ejecuta("\\OBRAS");
    EXPECT_EQ(visible, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(fs::exists(unidad.en("OBRAS/GAMMA.Q8S")));
    EXPECT_TRUE(fs::exists(unidad.en("OBRAS/GAMMA.Q8E")));
}

// Here nueva stands in for the copy dialog. BETA receives GAMMA's primary file and also its .Q8S,
// which BETA did not have before. The list stays at three jobs because one was replaced, not
// added.
TEST_F(DialogoObras, CopiaSobreOtraObra)
{
    std::vector<std::string> tras;
    s_nuevaRuta = "C:\\OBRAS\\BETA.Q8E";   // the caller's copy dialog said yes to replacing it
    s_guion = [&] {
        dfich_PonObraActual(busca("GAMMA"));
        dfich_PulsaBoton(9);
        tras = nombres();
    };
    EXPECT_EQ(ejecuta("\\OBRAS"), DFICH_NADA);   // closed: nothing chosen
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/BETA.Q8E")), "OBRAMedia");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/BETA.Q8S")), "resultados");
    EXPECT_EQ(tras.size(), 3u);
}

// Each drive keeps its own current folder: leaving C in \OBRAS, walking into a folder of D and
// returning must show \OBRAS again.
TEST_F(DialogoObras, OtraUnidadYVueltaASuCarpeta)
{
    UnidadPrueba::escribe(unidad.raiz() / "D" / "OBRASD" / "DOS.Q8E", "OBRAEn D");
    std::vector<std::string> enD, vuelta;
    std::string carpetaD, carpetaC;
    s_guion = [&] {
        // dfich_CambiaUnidad takes a position in the disk table, not a drive number, so both
        // positions are searched first. Drives count from 0 for A, which makes C 2 and D 3.
        const dsc_tabla_unidades_t *t = dfich_TablaDiscos();
        int16_t posC = -1, posD = -1;
        for (uint16_t i = 0; i < t->numDiscos; i++) {
            if (t->discos[i].unidad == 2) posC = static_cast<int16_t>(i);
            if (t->discos[i].unidad == 3) posD = static_cast<int16_t>(i);
        }
        // A failed assertion leaves just this lambda. guion then closes the dialog, so the run
        // still returns, and a position of -1 is not used below.
        ASSERT_GE(posD, 0);
        dfich_CambiaUnidad(posD);   // D's own folder: its root
        for (int16_t i = 0; i < dfich_NumCarpetas(); i++)
            if (strcmp(dfich_LineaCarpeta(i)->nombre, "OBRASD") == 0) dfich_EntraCarpetaLista(i);
        enD = nombres();
        carpetaD = dfich_CarpetaListada();
        dfich_CambiaUnidad(posC);   // back where C was left
        vuelta = nombres();
        carpetaC = dfich_CarpetaListada();
    };
    ejecuta("\\OBRAS");
    EXPECT_EQ(enD, (std::vector<std::string>{"DOS"}));
    EXPECT_EQ(carpetaD, "D:\\OBRASD");
    EXPECT_EQ(carpetaC, "C:\\OBRAS");
    EXPECT_EQ(vuelta.size(), 3u);
}

TEST_F(DialogoObras, ImagenDelDisco)
{
    // Starting values that fail the checks at the end, so a script that finds no image cannot
    // pass.
    int16_t nivel = -1, ancho = 0;
    int azules = 0;
    s_guion = [&] {
        qitem it = dlg_GetItem(s_visto, 14);
        mmn_t *m = bmc_ImagenDeItem(it);
        if (m == nullptr) return;
        nivel = static_cast<int16_t>(m->nivel);
        ancho = m->dimx;
        // The colour count is taken from the drawn dialog within the item's rectangle, so it shows
        // that the image was painted, not just loaded.
        VistaDialogo v(s_visto);
        azules = v.cuenta(it->ritem, PLAT_RGB(0, 0, 255));   // the disk's body
    };
    ejecuta("\\OBRAS");
    EXPECT_EQ(nivel, 0);
    EXPECT_EQ(ancho, 32);
    EXPECT_GT(azules, 200);
}

// The texts of the boxes shown, as they were laid out.
static std::vector<std::string> s_textosCajas;
// Observer that keeps the text of a box and then lets caja_responde answer it. The comparison with
// s_caja comes before the event is passed on, while a new box still differs from the last one
// seen. Boxes without data or text are skipped.
static int16_t anota_caja(qdlog d, qevt e)
{
    infoDlog_t *r = static_cast<infoDlog_t *>(dlg_GetDatosExtraDlog(d));
    if (d != s_caja && r != nullptr && r->ptxt != nullptr) s_textosCajas.push_back(r->ptxt);
    return caja_responde(d, e);
}

// Checks the choice of starting folder: the last one used, then the requested one, then the start
// folder, with one box when the last one cannot be entered.
TEST_F(DialogoObras, CarpetaQueNoSePuedeEntrarSeSustituyeConAviso)
{
    fs::create_directories(unidad.en("VIEJA"));
    obra("VIEJA/DELTA", "En la vieja", 10);
    s_textosCajas.clear();
    di_PonObservador(anota_caja, nullptr);
    std::string listada;
    s_guion = [&] { listada = dlg_GetTextoItem(dlg_GetItem(s_visto, 0)); };
    // The cases run in order and build on each other: the second deletes VIEJA, and the third
    // relies on it still being gone when it deletes OBRAS as well. The runs end in a cancel, so
    // VIEJA stays the remembered folder and is the name the box must mention.
    struct {
        const char *nombre;
        std::function<void()> prepara;
        const char *pedida;
        const char *listada;   // ends with it
        int cajas;
    } casos[] = {
        {"la ultima carpeta", [] {}, "\\VACIA", "VIEJA", 0},
        {"la ultima ya no existe: la pedida", [&] { fs::remove_all(unidad.en("VIEJA")); }, "\\OBRAS", "OBRAS", 1},
        {"ni la ultima ni la pedida: la de inicio", [&] { fs::remove_all(unidad.en("OBRAS")); }, "\\NO_HAY", "", 1},
    };
    // a job opened in \VIEJA makes it the last folder
    s_guion = [&] {
        dfich_PonObraActual(busca("DELTA"));
        dfich_PulsaBoton(7);
    };
    ASSERT_EQ(ejecuta("\\VIEJA"), DFICH_ABIERTA);
    s_guion = [&] { listada = dlg_GetTextoItem(dlg_GetItem(s_visto, 0)); };
    for (const auto &c : casos) {
        // The folders are changed between runs, while no dialog is open, and the box count and
        // texts are cleared so that they belong to this case alone.
        c.prepara();
        s_cajas = 0;
        s_textosCajas.clear();
        s_visto = nullptr;
        listada.clear();
        ejecuta(c.pedida);
        EXPECT_EQ(s_cajas, c.cajas) << c.nombre;
        // Compares endings, since the listed text may have a prefix. The size test must come
        // first: with a shorter text the subtraction would wrap around and compare would throw.
        const std::string fin = c.listada;
        EXPECT_TRUE(listada.size() >= fin.size() && listada.compare(listada.size() - fin.size(), fin.size(), fin) == 0)
            << c.nombre << ": " << listada;
        // A failed EXPECT does not stop the test, so the vector is checked again before its first
        // text is read.
        if (c.cajas > 0 && !s_textosCajas.empty()) {
            EXPECT_NE(s_textosCajas[0].find("VIEJA"), std::string::npos) << c.nombre << ": " << s_textosCajas[0];
        }
    }
    di_PonObservador(responde, nullptr);
    // TearDown changes the permissions of this folder and would throw without it.
    fs::create_directories(unidad.en("OBRAS"));
}

// With VELKTEST set, the requested \OBRAS is passed over for SESIONES\DATOS, whose single job is
// the one listed.
TEST_F(DialogoObras, EnPruebaEmpiezaEnSesionesDatos)
{
    unidad.pon("VELKTEST", "1");
    obra("SESIONES/DATOS/PRUEBA", "De la prueba", 10);
    std::vector<std::string> vistas;
    s_guion = [&] { vistas = nombres(); };
    ejecuta("\\OBRAS");
    EXPECT_EQ(vistas, (std::vector<std::string>{"PRUEBA"}));
}

// The program ending while the dialog is open (a session that stops, a
// fatal message) leaves nothing of the listed jobs behind: the leak check
// at the end of the process passes and the exit code is the program's.
TEST_F(DialogoObras, ElProgramaTerminaConElDialogoAbierto)
{
    // EXPECT_EXIT runs the dialog in a child process, so this exit ends the child and the test
    // goes on to its TearDown. exit runs the cleanup registered for the end of the process but
    // does not unwind the stack, so the locals of the open dialog are not destroyed.
    s_guion = [] { exit(0); };
    EXPECT_EXIT(ejecuta("\\OBRAS"), ::testing::ExitedWithCode(0), "");
}

// Two nested dialogs: s_guion presses copy in the job dialog, which opens the copy dialog, where
// s_guionCopia takes over. Both scripts finish before dfich_SeleccionaObra returns.
TEST_F(DialogoObras, DialogoDeCopiaEligeCarpetaYNombre)
{
    dfich_PonFuncionDialogoCopia(guion_copia);
    s_vistoCopia = nullptr;
    std::vector<std::string> vista;
    bool tituloEditable = true;
    std::string nombreInicial;
    // Item 1 holds the name, which starts as that of the copied job, and item 3 the title, which a
    // copy may not edit. Ending with 1 accepts the dialog.
    s_guionCopia = [&](qdlog d) {
        nombreInicial = dlg_GetTextoItem(dlg_GetItem(d, 1));
        tituloEditable = dlg_ItemHabilitado(dlg_GetItem(d, 3));
        dfich_EntraCarpetaCopia(2);   // "..", "CON.EXT", "SUB": into SUB
        vista.push_back(dfich_CarpetaCopia());
        dlg_SetTextoItem(d, dlg_GetItem(d, 1), "DELTA");
        dlg_TerminaDlog(1);
    };
    char n[256] = "", t[64] = "", r[VELK_MAX_PATH] = "\\OBRAS";
    s_guion = [&] {
        dfich_PonObraActual(busca("GAMMA"));
        dfich_PulsaBoton(9);
    };
    // Called directly and not through ejecuta, which passes nueva and would skip the copy dialog.
    EXPECT_EQ(dfich_SeleccionaObra("Q8E", r, n, 64, t, ficheros, titulo, copia_por_dialogo, -1), DFICH_NADA);
    EXPECT_EQ(nombreInicial, "GAMMA");
    EXPECT_FALSE(tituloEditable);
    EXPECT_EQ(vista, (std::vector<std::string>{"C:\\OBRAS\\SUB"}));
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/SUB/DELTA.Q8E")), "OBRAMedia");
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/SUB/DELTA.Q8S")), "resultados");

    // Onto an existing job: "#664#" asked once, yes replaces it; a name the
    // check refuses keeps the dialog open.
    s_tecla = PLAT_VK_RETURN;
    s_cajas = 0;
    // Both dialogs open again in this run, so both marks must be cleared or one of the scripts
    // would not run.
    s_visto = s_vistoCopia = nullptr;
    bool abiertoTrasInvalido = false;
    // The first attempt to accept is refused because of the "*" in the name, and DLOG_TERMINADO
    // stays clear. The same dialog then accepts BETA, so two boxes appear in one run, both
    // answered by the return key.
    s_guionCopia = [&](qdlog d) {
        dlg_SetTextoItem(d, dlg_GetItem(d, 1), "MAL*");
        dlg_TerminaDlog(1);
        abiertoTrasInvalido = (d->estado & DLOG_TERMINADO) == 0;
        dlg_SetTextoItem(d, dlg_GetItem(d, 1), "BETA");
        dlg_TerminaDlog(1);
    };
    dfich_SeleccionaObra("Q8E", r, n, 64, t, ficheros, titulo, copia_por_dialogo, -1);
    EXPECT_TRUE(abiertoTrasInvalido);
    EXPECT_EQ(s_cajas, 2);   // "#665#", then "#664#"
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("OBRAS/BETA.Q8E")), "OBRAMedia");
    // The copy script belongs to this test, and TearDown does not remove it.
    dfich_PonFuncionDialogoCopia(nullptr);
}

// The send dialogs' script: each dialog seen once, by its number.
static std::function<void(qdlog)> s_guionEnvio;
// Numbers of the sending dialogs in the order they appeared. It serves both as the guard against
// running a script twice and as the record the tests compare.
static std::vector<int16_t> s_envios;
// Goes by number, not by pointer, so a dialog opened twice is scripted once unless s_envios is
// cleared between. Unlike guion, it accepts with 1 when the script leaves the dialog open, so a
// script that wants a cancel has to ask for it.
static int16_t guion_envio(qdlog d, qevt)
{
    for (int16_t id : s_envios)
        if (id == d->id) return 1;
    s_envios.push_back(d->id);
    if (s_guionEnvio) s_guionEnvio(d);
    if ((d->estado & DLOG_TERMINADO) == 0) dlg_TerminaDlog(1);
    return 1;
}
// Stands in for a click: it sets the mark and then calls the item's own function with no event, so
// the dialog reacts to the new state. For a radio button marcar is not used, as it can just be
// chosen. The item must have a function.
static void pulsa(qdlog d, int16_t id, bool marcar)
{
    qitem it = dlg_GetItem(d, id);
    if (it->tipo == _RadioBoton) dlg_MarcaRadioId(d, id);
    else dlg_MarcaItem(it, marcar ? CIERTO : FALSO);
    it->func(d, it, nullptr);
}

// Adds the sending dialogs to the job fixture and puts a shell script where the mail program is
// expected. The script keeps copies of the file list and the directory as they stood when it was
// started, so tests can check what the program was given.
class EnvioObras : public DialogoObras {
protected:
    void SetUp() override
    {
        // The base comes first because it prepares the folder tree the script is written into.
        DialogoObras::SetUp();
        senv_PonFuncionDialogo(guion_envio);
        s_envios.clear();
        s_guionEnvio = nullptr;
        std::string p = "usr/VELK/WIN32/PELNO";
        UnidadPrueba::escribe(unidad.en(p), "#!/bin/sh\ncp \"$VELK_RAIZ/C/usr/VELK/MODEM/LISTA\" \"$VELK_RAIZ/C/recibida\"\n"
                                            "cp \"$VELK_RAIZ/C/usr/VELK/MODEM/MAILDIR.CFG\" \"$VELK_RAIZ/C/directorio\"\nexit 0\n");
        ::chmod(unidad.en(p).c_str(), 0755);
    }
    void TearDown() override
    {
        senv_PonFuncionDialogo(nullptr);
        DialogoObras::TearDown();
    }
};

TEST_F(EnvioObras, SoloComprimirSinDestinatarioYConSecundarios)
{
    std::string tam, tamCon;
    bool caja = false;
    // Unticking item 4 must change the size at once: 9 bytes of "OBRAMedia" plus 10 of
    // "resultados" make 19 at first, and 9 without the secondary file. tam is read before the
    // change and tamCon after it.
    s_guionEnvio = [&](qdlog d) {
        caja = dlg_ItemVisible(dlg_GetItem(d, 4));
        tam = dlg_GetTextoItem(dlg_GetItem(d, 8));
        pulsa(d, 4, false);   // without the secondary files
        tamCon = dlg_GetTextoItem(dlg_GetItem(d, 8));
        pulsa(d, 6, true);    // pack only
    };
    s_guion = [&] {
        dfich_PonObraActual(busca("GAMMA"));
        dfich_PulsaBoton(11);
    };
    ejecuta("\\OBRAS");
    EXPECT_EQ(s_envios, (std::vector<int16_t>{SENV_DIALOGO}));   // no recipient dialog
    EXPECT_TRUE(caja);
    EXPECT_EQ(tam, "    19 Bytes");    // 9 + 10
    EXPECT_EQ(tamCon, "     9 Bytes");
    std::string lista = UnidadPrueba::lee(unidad.en("recibida"));
    EXPECT_NE(lista.find("GAMMA.Q8E"), std::string::npos);
    EXPECT_EQ(lista.find("GAMMA.Q8S"), std::string::npos);
    // A newly created directory object reads back the choice, which shows that it was saved and
    // not just held by the dialog.
    mldir_t *m = mldir_crea();
    EXPECT_EQ(mldir_comprimir_o_enviar(m), 1);   // 1: pack only
    mldir_libera(m);
}

// Sends ALFA, which has no secondary files, so the box for them must be hidden. Sending by mail
// brings up the second dialog, where the recipient is picked.
TEST_F(EnvioObras, SinSecundariosYDestinatarioElegido)
{
    // Builds a directory whose entry 0 is "Uno" and entry 1, made by duplicating it, is "Dos". It
    // is saved with entry 0 selected, so finding 1 later proves the change came from the dialog.
    mldir_t *m = mldir_crea();
    mldir_pon_receptor(m, 0, "Uno");
    mldir_duplica_seleccion(m);
    mldir_pon_receptor(m, 1, "Dos");
    mldir_pon_seleccion(m, 0);
    mldir_graba(m);
    mldir_libera(m);
    bool caja = true;
    s_guionEnvio = [&](qdlog d) {
        if (d->id == SENV_DIALOGO) {
            caja = dlg_ItemVisible(dlg_GetItem(d, 4));
            pulsa(d, 7, true);   // send by mail
        } else if (d->id == DMOD_DIALOGO) {
            // Row 1 is "Dos". The selection is set first and the item's function called after, so
            // that it finds the new row. Item 7 here is the pop-up of recipients, while in the
            // first dialog it is the mail button.
            pop_SetSeleccion(d, 7, 1);
            pulsa(d, 7, true);
        }
    };
    s_guion = [&] {
        dfich_PonObraActual(busca("ALFA"));
        dfich_PulsaBoton(11);
    };
    ejecuta("\\OBRAS");
    EXPECT_FALSE(caja);
    EXPECT_EQ(s_envios, (std::vector<int16_t>{SENV_DIALOGO, DMOD_DIALOGO}));
    std::string dir = UnidadPrueba::lee(unidad.en("directorio"));
    m = mldir_crea();
    EXPECT_EQ(mldir_seleccion(m), 1u);   // the chosen recipient, as the mail program found it
    EXPECT_EQ(mldir_comprimir_o_enviar(m), 0);
    mldir_libera(m);
    EXPECT_NE(dir.find("Dos"), std::string::npos);
}

TEST_F(EnvioObras, CancelarElDirectorioDejaElFichero)
{
    mldir_t *m = mldir_crea();
    while (mldir_GetNumElementos(m) > 1) mldir_borra_seleccion(m);
    mldir_graba(m);
    const uint32_t n = mldir_GetNumElementos(m);
    // Read after saving the reduced directory, so the later comparison has the same single entry
    // as its starting point.
    std::string antes = UnidadPrueba::lee(unidad.en("usr/VELK/MODEM/MAILDIR.CFG"));
    // The removal is refused and the addition is made, then 0 cancels. The directory in memory
    // must return to its former count, and saving it must give the same bytes as before.
    s_guionEnvio = [&](qdlog d) {
        pulsa(d, 7, true);    // remove: refused, the only entry
        pulsa(d, 6, true);    // add
        dlg_TerminaDlog(0);
    };
    EXPECT_EQ(smail_EditaDirectorio(m), 0);
    EXPECT_EQ(mldir_GetNumElementos(m), n);
    mldir_graba(m);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/MODEM/MAILDIR.CFG")), antes);
    mldir_libera(m);
}

TEST_F(EnvioObras, InformacionDeLaObraAEnviar)
{
    s_textosCajas.clear();
    di_PonObservador(anota_caja, nullptr);
    s_guionEnvio = [&](qdlog d) {
        // Just the first sending dialog is scripted. Should another open, guion_envio would accept
        // it, and the check on the sent file would show it.
        if (d->id != SENV_DIALOGO) return;
        qitem info = dlg_GetItem(d, 10);
        info->func(d, info, nullptr);
        dlg_TerminaDlog(0);   // then nothing is sent
    };
    s_guion = [&] {
        dfich_PonObraActual(busca("GAMMA"));
        dfich_PulsaBoton(11);
    };
    ejecuta("\\OBRAS");
    // Stops the test here if there is no box, because the lines below read the first text.
    ASSERT_EQ(s_textosCajas.size(), 1u);
    EXPECT_NE(s_textosCajas[0].find("GAMMA"), std::string::npos) << s_textosCajas[0];
    EXPECT_EQ(s_textosCajas[0].find("OBRAS"), std::string::npos) << s_textosCajas[0];   // the base name alone
    EXPECT_EQ(s_textosCajas[0].find(".Q8E"), std::string::npos) << s_textosCajas[0];
    EXPECT_FALSE(fs::exists(unidad.en("recibida")));
    di_PonObservador(responde, nullptr);
}

TEST_F(EnvioObras, DirectorioConLaLineaElegidaEnSusColores)
{
    mldir_t *m = mldir_crea();
    mldir_pon_receptor(m, 0, "Uno");
    mldir_duplica_seleccion(m);
    mldir_pon_receptor(m, 1, "Dos");
    mldir_pon_seleccion(m, 1);
    int elegida = 0, elegidaTexto = 0, otra = 0;
    int16_t lineaActual = -1;
    // The rectangles are copied out inside the script, as the dialog's items should not be read
    // once it has closed.
    rect16_t r0 = {}, r2 = {}, r3 = {}, r4 = {};
    s_guionEnvio = [&](qdlog d) {
        VistaDialogo v(d);
        qlista l = li_Lista(dlg_GetItem(d, 5));
        rect16_t c;
        li_RectCeldaDlg(l, 1, 1, &c);   // the address of the selected entry
        elegida = v.cuenta(c, pal_Color(SMAIL_FONDO_SELECCION));
        elegidaTexto = v.cuenta(c, pal_Color(SMAIL_TEXTO_SELECCION));
        li_RectCeldaDlg(l, 0, 1, &c);
        otra = v.cuenta(c, pal_Color(SMAIL_FONDO_SELECCION));
        r0 = dlg_GetItem(d, 0)->ritem;
        r2 = dlg_GetItem(d, 2)->ritem;
        r3 = dlg_GetItem(d, 3)->ritem;
        r4 = dlg_GetItem(d, 4)->ritem;
        // Moves the current line away from the selected entry on purpose. Processing the messages
        // makes the pending redraw happen before edlin is read, and drawing must bring the current
        // line back to 1.
        li_SetCeldaActual(dlg_GetItem(d, 5), 0, 0);   // another line made current, then the dialog drawn
        plat_ventana_invalida(d->hdlg, nullptr, CIERTO);
        dlg_ProcesaMensajes(d);
        lineaActual = l->edlin;
        dlg_TerminaDlog(0);
    };
    EXPECT_EQ(smail_EditaDirectorio(m), 0);
    mldir_libera(m);
    EXPECT_GT(elegida, 100);
    EXPECT_GT(elegidaTexto, 5);
    EXPECT_EQ(otra, 0);
    EXPECT_GT(r3.left, r4.right);   // the label right of the recipients
    EXPECT_EQ(r3.top, r4.top);
    EXPECT_EQ(r0.left, r2.left);    // accept under the frame's left edge
    EXPECT_EQ(lineaActual, 1);      // the selected entry's line is the current one
}

}   // namespace

namespace {

// The sunken frame of each sending dialog: two dark lines along its top and
// left edges, two light ones along its bottom and right, nothing inside.
struct MarcoHundido {
    int16_t dialogo, item;
};

TEST_F(EnvioObras, MarcosHundidosDeLosDialogosDeEnvio)
{
    for (MarcoHundido caso : {MarcoHundido{SENV_DIALOGO, 9}, MarcoHundido{SMAIL_DIALOGO, 2}}) {
        SCOPED_TRACE(caso.dialogo);
        rect16_t r = {};
        int arriba[3] = {}, izquierda[2] = {}, abajo[2] = {}, derecha[2] = {}, ancho = 0, alto = 0;
        bool habilitado = true;
        // Needed on each pass, since guion_envio would otherwise skip a number it has already
        // seen.
        s_envios.clear();
        s_guionEnvio = [&](qdlog d) {
            qitem it = dlg_GetItem(d, caso.item);
            ASSERT_NE(it, nullptr);
            habilitado = dlg_ItemHabilitado(it) != 0;
            r = it->ritem;
            VistaDialogo v(d);
            const plat_color_t oscuro = pal_Color(8), claro = pal_Color(15);
            // The strips leave out four pixels at both ends, where the dark and light lines meet
            // at the corners. A frame from 10 to 110 has strips of 110 - 10 - 8 = 92 pixels, and a
            // full line must count exactly that many.
            ancho = r.right - r.left - 8;
            alto = r.bottom - r.top - 8;
            rect16_t fila;
            for (int k = 0; k < 3; k++) {
                fila = {static_cast<int16_t>(r.left + 4), static_cast<int16_t>(r.top + k), static_cast<int16_t>(r.right - 4),
                        static_cast<int16_t>(r.top + k + 1)};
                arriba[k] = v.cuenta(fila, oscuro);
            }
            for (int k = 0; k < 2; k++) {
                rect16_t col = {static_cast<int16_t>(r.left + k), static_cast<int16_t>(r.top + 4),
                                static_cast<int16_t>(r.left + k + 1), static_cast<int16_t>(r.bottom - 4)};
                izquierda[k] = v.cuenta(col, oscuro);
                // The light lines sit across the edge: k = 0 is the row at r.bottom itself and k =
                // 1 the row above it. With bottom at 50 those are rows 50 and 49. The right edge
                // below is measured the same way.
                fila = {static_cast<int16_t>(r.left + 4), static_cast<int16_t>(r.bottom - k),
                        static_cast<int16_t>(r.right - 4), static_cast<int16_t>(r.bottom - k + 1)};
                abajo[k] = v.cuenta(fila, claro);
                col = {static_cast<int16_t>(r.right - k), static_cast<int16_t>(r.top + 4),
                       static_cast<int16_t>(r.right - k + 1), static_cast<int16_t>(r.bottom - 4)};
                derecha[k] = v.cuenta(col, claro);
            }
            dlg_TerminaDlog(0);
        };
        // Both dialogs are opened directly, without the job dialog, and the script's 0 comes back
        // as a cancel.
        if (caso.dialogo == SENV_DIALOGO) {
            int16_t estado = 0;
            EXPECT_EQ(senv_SeleccionaEnvio("C:\\OBRAS\\ALFA.Q8E", 10, 5, &estado), 0);
        } else {
            mldir_t *m = mldir_crea();
            EXPECT_EQ(smail_EditaDirectorio(m), 0);
            mldir_libera(m);
        }
        // If the script did not run or found no item, the sizes and counts would all be zero and
        // would match each other; these two checks stop the test before that.
        ASSERT_GT(ancho, 0);
        ASSERT_GT(alto, 0);
        EXPECT_FALSE(habilitado);   // a frame takes no clicks
        EXPECT_EQ(arriba[0], ancho);
        EXPECT_EQ(arriba[1], ancho);
        EXPECT_EQ(arriba[2], 0);
        EXPECT_EQ(izquierda[0], alto);
        EXPECT_EQ(izquierda[1], alto);
        EXPECT_EQ(abajo[0], ancho);
        EXPECT_EQ(abajo[1], ancho);
        EXPECT_EQ(derecha[0], alto);
        EXPECT_EQ(derecha[1], alto);
    }
}

}   // namespace

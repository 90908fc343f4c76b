// The dialogs of printing driven by scripted input: the output choice (the
// test-run path, the overwrite question, a new folder created or refused, a
// name too long), the printer set-up (margins too large, PAGESETUP), the
// chapter dialog (20 chapters scrolled by 3, unmarking hides sub-chapters),
// scroll-text items and the listing boxes.
#include <functional>

#include "dlgextns.h"
#include "dlgimpr.h"
#include "dlginfo.h"
#include "dlgscrol.h"
#include "formato.h"
#include "impresio.h"
#include "plat_cajalista.h"
#include "plat_control.h"
#include "plat_fuente.h"
#include "plat_impresora.h"
#include "scrtext.h"
#include "velklist.h"
#include "velkstr.h"
#include "prueba_dialogo.h"

namespace {

// Runs modal dialogs without a user by means of observers called at their events. A test stores
// its script with guion() before opening the dialog, because the call returns only when the dialog
// has ended; guion_dialogo then plays the script, while responde_caja records and answers the
// message boxes that come up on the way. Scripts change items and call the items' own functions,
// or post the OK command, so the dialog's real checks run. Script, event count and recorded boxes
// are statics shared by the observers and the tests, and SetUp clears them.
const char *const PERFIL =
    "[windows]\r\n"
    "device=Laser,VIRTUAL,LPT1:\r\n"
    "[devices]\r\n"
    "Laser=VIRTUAL,LPT1:,100,100,80\r\n";

// The script of the dialog under test, run at its first event; `despues` at
// every later event.
static std::function<void(qdlog)> s_primero, s_despues;
// Events seen since the last guion(); the count picks the callback, and one test uses it to wait
// for a given event.
static int s_eventos = 0;
static int16_t guion_dialogo(qdlog d, qevt)
{
    ++s_eventos;
    if (s_eventos > 20000) dlg_TerminaDlog(0);   // a script that never ends the dialog
    if (s_eventos == 1 && s_primero) s_primero(d);
    else if (s_eventos > 1 && s_despues) s_despues(d);
    return 1;
}

// Boxes: their texts, each answered with `s_respuesta` (1 first button, 0 last).
static std::vector<std::string> s_cajas;
static int16_t s_respuesta = 1;
// A box gets several events; remembering which one was answered last makes each text be recorded
// once.
static qdlog s_ultimaCaja = nullptr;
static int16_t responde_caja(qdlog d, qevt)
{
    if (d == s_ultimaCaja) return 1;
    s_ultimaCaja = d;
    const char *t = di_TextoDeItem(dlg_GetItem(d, 1));
    // A std::string cannot be built from a null pointer, so a box without text is recorded as an
    // empty one and still counts.
    s_cajas.push_back(t != nullptr ? t : "");
    dlg_TerminaDlog(s_respuesta);
    return 0;
}

// Calls the function tied to the item, as the dialog would after the user changes it. Setting a
// text or a mark alone does not run it, so validation and redrawing would be left out.
static void ejecuta_item(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    ASSERT_NE(it, nullptr);
    ASSERT_NE(it->func, nullptr);
    it->func(d, it, nullptr);
}

// The text is set first because the item's function reads it, and may put the old value back if it
// refuses the new one.
static void escribe_item(qdlog d, int16_t id, const std::string &t)
{
    dlg_SetTextoItem(d, dlg_GetItem(d, id), t.c_str());
    ejecuta_item(d, id);
}

class Dialogos : public PruebaDialogo {
protected:
    // Only the path is given here. The file appears with pon_perfil(), so a test that does not
    // call it runs with no printer at all.
    std::filesystem::path perfil() const { return unidad.raiz() / "impresoras.ini"; }
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        plat_ventana_pon_gancho_bloqueo([]() -> BOOL { return FALSO; });
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        unidad.pon("VELK_IMPRESORAS", perfil().string());
        im_Reinicia();
        plat_imp_reinicia_dialogo();
        // guion_dialogo tests both callbacks before calling them, so a test without a script
        // simply lets the dialog run.
        s_primero = s_despues = nullptr;
        s_eventos = 0;
        s_cajas.clear();
        s_respuesta = 1;
        s_ultimaCaja = nullptr;
        dgi_PonObservador(guion_dialogo);
        frt_PonObservador(guion_dialogo);
        di_PonObservador(responde_caja, nullptr);
    }
    void TearDown() override
    {
        // The observers go first: scripts capture locals of the test by reference, and those are
        // gone once the test body has ended.
        dgi_PonObservador(nullptr);
        frt_PonObservador(nullptr);
        di_PonObservador(nullptr, nullptr);
        im_Reinicia();
        vimpr_termina();
        PruebaDialogo::TearDown();
    }
    void pon_perfil() const { UnidadPrueba::escribe(perfil(), PERFIL); }
    void guion(std::function<void(qdlog)> primero, std::function<void(qdlog)> despues = nullptr)
    {
        s_primero = std::move(primero);
        s_despues = std::move(despues);
        // Lets one test run several dialogs: without the reset the next one would start past event
        // 1 and its first callback would never run.
        s_eventos = 0;
    }
};

/* ---------------------------------------------------------------- the output choice */

TEST_F(Dialogos, EnUnaPruebaSeEligeElFicheroAlInstante)
{
    pon_perfil();   // a printer exists, and still the file is chosen
    std::filesystem::create_directories(unidad.en("LISTADOS"));
    unidad.pon("VELKTEST", "1");
    std::string carpeta, nombre;
    // The script only reads the items and never presses OK: with VELKTEST set the dialog accepts
    // by itself.
    guion([&](qdlog d) {
        carpeta = dlg_GetTextoItem(dlg_GetItem(d, 6));
        nombre = dlg_GetTextoItem(dlg_GetItem(d, 7));
    });
    // A writable array, since the trailing blanks are cut off in place, as the check on ruta
    // shows.
    char ruta[] = "C:\\LISTADOS\\SALIDA.TXT   ";
    vimpr_datos_t d = {};
    vimpr_salida_t *s = im_SeleccionaSalida(&d, FALSO, ruta);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(carpeta, "C:\\LISTADOS");
    EXPECT_EQ(nombre, "SALIDA.TXT");
    EXPECT_STREQ(ruta, "C:\\LISTADOS\\SALIDA.TXT");
    ASSERT_NE(s->file, nullptr);
    EXPECT_EQ(s->hdc, nullptr);
    // File output has a page of 66 lines by 80 columns, whatever the size of the printer's page in
    // the profile.
    EXPECT_EQ(d.lineasPag, 66);
    EXPECT_EQ(d.colsLinea, 80);
    fputs("hola", s->file);
    // Closed before the file is read back, so that the buffered text has reached it.
    vimpr_cierra_salida(s);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("LISTADOS/SALIDA.TXT")), "hola");
}

TEST_F(Dialogos, CarpetaPorDefectoQueNoExisteSeCreaAlAceptar)
{
    unidad.pon("VELKTEST", "1");
    // The folder is not made beforehand and the path has no drive letter; both must still lead to
    // a file under the test root. The null data pointer is accepted too.
    char ruta[] = "\\usr\\VELK\\Q8W\\DATOS\\LISTADO.TXT";
    vimpr_salida_t *s = im_SeleccionaSalida(nullptr, FALSO, ruta);
    ASSERT_NE(s, nullptr);
    vimpr_cierra_salida(s);
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/Q8W/DATOS/LISTADO.TXT")));
}

TEST_F(Dialogos, FicheroExistenteSoloTrasLaPregunta)
{
    for (int16_t respuesta : {0, 1}) {   // no, yes
        SCOPED_TRACE(respuesta);
        // Written again in each pass, because accepting the overwrite empties the file.
        UnidadPrueba::escribe(unidad.en("LISTADOS/VIEJO.TXT"), "antes");
        // The second callback cancels as soon as a box is recorded, so a box left from the
        // previous pass would close the dialog before its question.
        s_cajas.clear();
        s_respuesta = respuesta;
        // Answering yes lets the posted OK close the dialog with an output. Answering no returns
        // to the open dialog, and the next event cancels it, giving a null output and the old
        // contents.
        guion([](qdlog d) { plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0); },
              [](qdlog) {
                  if (!s_cajas.empty()) dlg_TerminaDlog(0);   // the question kept it open: cancel
              });
        char ruta[] = "C:\\LISTADOS\\VIEJO.TXT";
        vimpr_salida_t *s = im_SeleccionaSalida(nullptr, FALSO, ruta);
        ASSERT_EQ(s_cajas.size(), 1u);
        EXPECT_NE(s_cajas[0].find("VIEJO.TXT"), std::string::npos) << s_cajas[0];
        EXPECT_NE(s_cajas[0].find("C:\\LISTADOS"), std::string::npos) << s_cajas[0];
        EXPECT_EQ(s != nullptr, respuesta == 1);
        if (s != nullptr) vimpr_cierra_salida(s);
        EXPECT_EQ(UnidadPrueba::lee(unidad.en("LISTADOS/VIEJO.TXT")), respuesta == 1 ? "" : "antes");
    }
}

TEST_F(Dialogos, CarpetaNuevaCreadaORechazada)
{
    std::filesystem::create_directories(unidad.en("LISTADOS"));
    for (int16_t respuesta : {1, 0}) {   // yes, no
        SCOPED_TRACE(respuesta);
        s_cajas.clear();
        s_respuesta = respuesta;
        std::string queda;
        guion([&](qdlog d) {
            // The closing backslash must be gone when the item is read back. A refused folder puts
            // the previous one back in the item.
            escribe_item(d, 6, "C:\\NUEVA\\SUB\\");
            queda = dlg_GetTextoItem(dlg_GetItem(d, 6));
            dlg_TerminaDlog(0);
        });
        char ruta[] = "C:\\LISTADOS\\A.TXT";
        // Null in both passes, as the script ends the dialog with 0; a folder accepted in the
        // question stays on disk all the same.
        EXPECT_EQ(im_SeleccionaSalida(nullptr, FALSO, ruta), nullptr);
        ASSERT_EQ(s_cajas.size(), 1u);
        EXPECT_NE(s_cajas[0].find("C:\\NUEVA\\SUB"), std::string::npos) << s_cajas[0];
        EXPECT_EQ(queda, respuesta == 1 ? "C:\\NUEVA\\SUB" : "C:\\LISTADOS");
        EXPECT_EQ(std::filesystem::is_directory(unidad.en("NUEVA/SUB")), respuesta == 1);
        // The second pass must start without the folder, or there would be no question to refuse.
        std::filesystem::remove_all(unidad.en("NUEVA"));
    }
}

TEST_F(Dialogos, NombreDemasiadoLargoRechazado)
{
    std::filesystem::create_directories(unidad.en("LISTADOS"));
    std::string queda;
    guion([&](qdlog d) {
        // The refusal restores A.TXT and tells it in one box, and the dialog stays usable: the
        // next name is taken and ends up on disk.
        escribe_item(d, 7, std::string(300, 'A'));
        queda = dlg_GetTextoItem(dlg_GetItem(d, 7));
        escribe_item(d, 7, "BUENO.TXT");
        plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
    });
    char ruta[] = "C:\\LISTADOS\\A.TXT";
    vimpr_salida_t *s = im_SeleccionaSalida(nullptr, FALSO, ruta);
    EXPECT_EQ(queda, "A.TXT");
    EXPECT_EQ(s_cajas.size(), 1u);   // the invalid name told
    ASSERT_NE(s, nullptr);
    vimpr_cierra_salida(s);
    EXPECT_TRUE(std::filesystem::exists(unidad.en("LISTADOS/BUENO.TXT")));
}

TEST_F(Dialogos, SoloImpresora)
{
    pon_perfil();
    guion([](qdlog d) { plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0); });
    vimpr_datos_t d = {};
    // CIERTO asks for a printer only, so no path is needed and the output comes back with a device
    // context in place of a file.
    vimpr_salida_t *s = im_SeleccionaSalida(&d, CIERTO, nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->file, nullptr);
    EXPECT_NE(s->hdc, nullptr);
    EXPECT_EQ(d.lineasPag, 80);    // page height, mm
    EXPECT_EQ(d.colsLinea, 100);   // page width, mm
    vimpr_cierra_salida(s);

    // no printer at all: nothing to choose, the set-up only tells it
    std::filesystem::remove(perfil());
    s_cajas.clear();
    EXPECT_EQ(im_SeleccionaSalida(&d, CIERTO, nullptr), nullptr);
    EXPECT_EQ(s_cajas.size(), 1u);   // the set-up run at once only tells it
}

/* ---------------------------------------------------------------- the printer set-up */

TEST_F(Dialogos, MargenesQueNoCabenEnLaPagina)
{
    pon_perfil();
    std::string rechazado;
    guion(
        [&](qdlog d) {
            // The page is 100 wide. With 10 on the right, 95 exceeds the 90 left and the item goes
            // back to 0; 90 is just accepted there, but 100 - 90 - 10 leaves nothing to print on,
            // so OK brings up the box.
            escribe_item(d, 3, "10");
            escribe_item(d, 2, "95");   // more than 100 - 10: not taken
            rechazado = dlg_GetTextoItem(dlg_GetItem(d, 2));
            escribe_item(d, 2, "90");   // fits alone, leaves no room with the right one
            plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
        },
        [](qdlog) {
            // The box does not close the set-up, so the script has to cancel it once the box has
            // been seen.
            if (!s_cajas.empty()) dlg_TerminaDlog(0);
        });
    dgi_ConfiguraImpresoras();
    EXPECT_EQ(rechazado, "0");
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find("Laser"), std::string::npos) << s_cajas[0];
    // A cancelled set-up writes no file.
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/imprwin.cfg")));

    guion([](qdlog d) {
        escribe_item(d, 2, "20");
        // The fraction is cut, not rounded: 7.9 is stored as 7.
        escribe_item(d, 5, "7.9");   // whole millimetres
        plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
    });
    dgi_ConfiguraImpresoras();
    const std::string cfg = UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/imprwin.cfg"));
    // The right margin is 0 here, which shows that the 10 typed in the cancelled dialog was not
    // kept.
    EXPECT_NE(cfg.find("0\t7\t20\t0"), std::string::npos) << cfg;   // top, bottom, left, right
}

TEST_F(Dialogos, IntroEnElMargenInferiorLoTomaYVuelveAlPrimero)
{
    pon_perfil();
    int16_t foco = -1;
    guion(
        [](qdlog d) {
            dlg_SetFoco(d, dlg_GetItem(d, 5), 0);
            dlg_SetTextoItem(d, dlg_GetItem(d, 5), "12");
            // The item's function is not called by the script: the Return key itself must make the
            // dialog take the 12.
            plat_entrada_tecla(PLAT_VK_RETURN);
        },
        [&](qdlog d) {
            // The key is handled at some later event, so the focus is read only after a wide gap.
            // The exact comparison makes OK be posted just once.
            if (s_eventos == 100) {
                qitem f = dlg_GetItemFoco(d);
                // -2 means that no item had the focus, apart from the initial -1, which means that
                // this point was never reached.
                foco = f != nullptr ? f->id : -2;
                plat_mensaje_publica(d->hdlg, PLAT_WM_COMMAND, PLAT_IDOK, 0);
            }
        });
    dgi_ConfiguraImpresoras();
    EXPECT_EQ(foco, 2);
    const std::string cfg = UnidadPrueba::lee(unidad.en("usr/VELK/PLANOS/imprwin.cfg"));
    EXPECT_NE(cfg.find("0\t12\t0\t0"), std::string::npos) << cfg;   // bottom 12
}

TEST_F(Dialogos, PageSetupAbreElDialogoDePagina)
{
    pon_perfil();
    for (bool pagina : {false, true}) {
        SCOPED_TRACE(pagina);
        // Clears the call counts and queued answers, so each pass counts only its own dialog.
        plat_imp_reinicia_dialogo();
        if (pagina) {
            unidad.pon("PAGESETUP", "1");
            // The answer is queued before the set-up opens, because the fake dialog returns at
            // once with it when item 12 asks.
            plat_imp_encola_pagina("Laser", 2);
        } else {
            unidad.quita("PAGESETUP");
            plat_imp_encola_configura("Laser", 2, 1);
        }
        std::string impresora;
        guion([&](qdlog d) {
            ejecuta_item(d, 12);
            impresora = dlg_GetTextoItem(dlg_GetItem(d, 9));
            dlg_TerminaDlog(0);
        });
        dgi_ConfiguraImpresoras();
        EXPECT_EQ(plat_imp_veces_pagina(), pagina ? 1 : 0);
        EXPECT_EQ(plat_imp_veces_configura(), pagina ? 0 : 1);
        ASSERT_NE(vimpr_devmode(), nullptr);
        // The set-up itself ends with 0, yet the orientation chosen in the inner dialog stays in
        // force.
        EXPECT_EQ(vimpr_devmode()->orientacion, 2);   // the answer became the current printer
        EXPECT_EQ(impresora, "Laser");
    }
}

TEST_F(Dialogos, ConfiguracionSinImpresorasSoloLoDice)
{
    dgi_ConfiguraImpresoras();
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_EQ(s_eventos, 0);   // no set-up dialog
}

/* ---------------------------------------------------------------- the chapter dialog */

static capitulo_t capitulo(const std::string &titulo, int16_t marcado, std::vector<capitulo_t> subs = {})
{
    capitulo_t c = {};
    c.marcado = marcado;
    // The title is duplicated since the string passed in may be a temporary; the tree must hold
    // its own memory until frt_Libera.
    c.titulo = cad_duplica(titulo.c_str());
    c.numSubCap = static_cast<uint16_t>(subs.size());
    if (!subs.empty()) {
        c.subCapitulo = static_cast<capitulo_t *>(mem_calloc(subs.size(), sizeof(capitulo_t)));
        // A shallow copy: titles and nested arrays pass to the parent, so the elements of the
        // vector must not be freed on their own.
        for (size_t i = 0; i < subs.size(); i++) c.subCapitulo[i] = subs[i];
    }
    return c;
}

static void formato(formato_t *f, std::vector<capitulo_t> caps)
{
    // Callers pass an uninitialised formato_t, so each field is set here, with a null array when
    // there are no chapters.
    f->funcCabecera = nullptr;
    f->numCapitulos = static_cast<uint16_t>(caps.size());
    f->capitulo = caps.empty() ? nullptr : static_cast<capitulo_t *>(mem_calloc(caps.size(), sizeof(capitulo_t)));
    for (size_t i = 0; i < caps.size(); i++) f->capitulo[i] = caps[i];
}

TEST_F(Dialogos, VeinteCapitulosDesplazadosTres)
{
    std::vector<capitulo_t> caps;
    for (int i = 1; i <= 20; i++) caps.push_back(capitulo("C" + std::to_string(i), 1));
    formato_t f;
    formato(&f, caps);
    std::vector<std::string> textos;
    bool barra_visible = false;
    guion([&](qdlog d) {
        qitem barra = dlg_GetItem(d, 2);
        barra_visible = dlg_ItemVisible(barra);
        // Moving the bar does not refill the boxes; its function does, and is therefore run next.
        scr_SetPosicion(d, barra, 3);
        ejecuta_item(d, 2);
        for (int16_t id = CJ_CAPITULO_PRIMER; id <= CJ_CAPITULO_ULTIMO; id++)
            textos.push_back(dlg_GetTextoItem(dlg_GetItem(d, id)));
        qitem primera = dlg_GetItem(d, CJ_CAPITULO_PRIMER);
        // The mark is changed first and the function run after it, as with a click. The first box
        // at offset 3 stands for index 0 + 3, so only capitulo[3] may change.
        dlg_MarcaItem(primera, FALSO);
        ejecuta_item(d, CJ_CAPITULO_PRIMER);
        dlg_TerminaDlog(1);
    });
    EXPECT_EQ(frt_Dialogo(&f), 1);
    EXPECT_TRUE(barra_visible);
    ASSERT_EQ(textos.size(), 16u);
    // 16 boxes at offset 3 show entries 3 + 1 to 3 + 16, that is C4 to C19.
    EXPECT_EQ(textos.front(), "C4");
    EXPECT_EQ(textos.back(), "C19");
    EXPECT_EQ(f.capitulo[3].marcado, 0);   // the first box is entry 4
    EXPECT_EQ(f.capitulo[2].marcado, 1);
    EXPECT_EQ(f.capitulo[4].marcado, 1);
    frt_Libera(&f);
}

TEST_F(Dialogos, DesmarcarOcultaLosSubcapitulos)
{
    formato_t f;
    formato(&f, {capitulo("A", 1, {capitulo("a1", 1), capitulo("a2", 1, {capitulo("a21", 1)})}), capitulo("B", 1)});
    std::vector<bool> antes, desmarcado, remarcado;
    auto visibles = [](qdlog d) {
        std::vector<bool> v;
        // The tree is shown flattened, parents before children, so the four boxes after A are a1,
        // a2, a21 and B.
        for (int16_t id = 5; id <= 8; id++) v.push_back(dlg_ItemVisible(dlg_GetItem(d, id)) && true);
        return v;
    };
    bool marcas_quitadas = false, barra_oculta = false;
    guion([&](qdlog d) {
        barra_oculta = !dlg_ItemVisible(dlg_GetItem(d, 2));
        antes = visibles(d);
        qitem a = dlg_GetItem(d, CJ_CAPITULO_PRIMER);
        dlg_MarcaItem(a, FALSO);
        ejecuta_item(d, CJ_CAPITULO_PRIMER);
        desmarcado = visibles(d);
        // Hiding is not enough: the marks of a1 and a21 must be cleared as well, including the one
        // two levels down.
        marcas_quitadas = !dlg_ItemMarcado(dlg_GetItem(d, 5)) && !dlg_ItemMarcado(dlg_GetItem(d, 7));
        dlg_MarcaItem(a, CIERTO);
        ejecuta_item(d, CJ_CAPITULO_PRIMER);
        remarcado = visibles(d);
        dlg_TerminaDlog(0);
    });
    EXPECT_EQ(frt_Dialogo(&f), 0);
    EXPECT_TRUE(barra_oculta);   // 5 chapters fit
    EXPECT_EQ(antes, (std::vector<bool>{true, true, true, true}));        // a1, a2, a21, B
    EXPECT_EQ(desmarcado, (std::vector<bool>{false, false, false, true}));
    EXPECT_TRUE(marcas_quitadas);
    EXPECT_EQ(remarcado, (std::vector<bool>{true, true, true, true}));
    // The dialog works on marks of its own and hands them to the format only on acceptance, so
    // ending with 0 leaves a1 marked.
    EXPECT_EQ(f.capitulo[0].subCapitulo[0].marcado, 1);   // cancelled: the format unchanged
    frt_Libera(&f);
}

TEST_F(Dialogos, FormatoSinCapitulos)
{
    // Nothing is allocated for this format, so there is no frt_Libera at the end.
    formato_t f = {nullptr, 0, nullptr};
    bool nada = false;
    guion([&](qdlog d) {
        nada = !dlg_ItemVisible(dlg_GetItem(d, 2)) && !dlg_ItemVisible(dlg_GetItem(d, 3));
        for (int16_t id = CJ_CAPITULO_PRIMER; id <= CJ_CAPITULO_ULTIMO; id++)
            nada = nada && !dlg_ItemVisible(dlg_GetItem(d, id));
        dlg_TerminaDlog(1);
    });
    EXPECT_EQ(frt_Dialogo(&f), 1);
    EXPECT_TRUE(nada);
}

/* ---------------------------------------------------------------- scroll-text items */

static array_t *lineas(std::initializer_list<const char *> l)
{
    // Whoever calls this owns the array and destroys it, unless it is handed over to st_PonTexto.
    array_t *a = arr_Crear(0, elem_CADENA, 0);
    for (const char *s : l) arr_AnyadirCADENA(a, s);
    return a;
}

TEST_F(Dialogos, TextosDeUnItemDeTextoDesplazable)
{
    // The dialog is created but not run, so its controls can be asked directly and no script is
    // needed.
    qdlog d = dlg_CreaDlog(10, 10, 600, 400, "Listado", 1, 0);
    qitem sin = dlg_NuevoItem(d, nullptr, 0, 10, 10, 300, 150, 1, "", 7, _ScrollText, nullptr, nullptr);
    qitem con = dlg_NuevoItem(d, nullptr, 1, 10, 160, 300, 300, 1, "Resultados", 7, _ScrollText, nullptr, nullptr);
    ASSERT_NE(sin->hWControl, nullptr);
    plat_hwnd_t lista_sin = plat_ventana_hija_por_id(sin->hWControl, ST_ID_LISTA);
    plat_hwnd_t lista_con = plat_ventana_hija_por_id(con->hWControl, ST_ID_LISTA);
    ASSERT_NE(lista_sin, nullptr);
    ASSERT_NE(lista_con, nullptr);
    EXPECT_EQ(plat_ventana_estilo(lista_sin) & PLAT_WS_CAPTION, 0u);
    // Compared with the whole constant, not just with zero, so that a style holding only part of
    // its bits fails.
    EXPECT_EQ(plat_ventana_estilo(lista_con) & PLAT_WS_CAPTION, static_cast<uint32_t>(PLAT_WS_CAPTION));

    array_t *t = lineas({"NO COMPRIMIDO", "uno\ndos", "tres"});
    st_PonTexto(d, sin, t, "\\A.TXT", FALSO);   // a copy split at line feeds
    // Destroyed at once to show that the item keeps its own copy. The three strings become four
    // lines, as "uno\ndos" is split.
    arr_Destruir(t);
    scrtext_t *p = static_cast<scrtext_t *>(sin->datos);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(arr_GetNumElementos(st_Listado(sin)), 4u);
    EXPECT_STREQ(st_NombreFichero(sin), "\\A.TXT");
    const uint32_t n = arr_GetNumElementos(st_ListadoFormateado(sin));
    EXPECT_GT(n, 0u);
    // The rows of the list are the formatted lines, whose number may differ from the 4 lines of
    // the text.
    EXPECT_EQ(plat_mensaje_envia(lista_sin, PLAT_LB_GETCOUNT, 0, 0), static_cast<plat_lresult_t>(n));
    EXPECT_GT(plat_mensaje_envia(lista_sin, PLAT_LB_GETHORIZONTALEXTENT, 0, 0), 0);

    // a second text reuses the record; an empty one has nothing to print
    st_PonTexto(d, sin, arr_Crear(0, elem_CADENA, 0), "\\B.TXT", CIERTO);
    EXPECT_EQ(sin->datos, p);
    EXPECT_STREQ(st_NombreFichero(sin), "\\B.TXT");
    EXPECT_EQ(st_Listado(sin), nullptr);
    EXPECT_EQ(plat_mensaje_envia(lista_sin, PLAT_LB_GETCOUNT, 0, 0), 0);

    EXPECT_STREQ(st_NombreFichero(con), ST_FICHERO_DEFECTO);   // no record yet: the default name
    dlg_LiberaDlog(d);   // frees both records
}

TEST_F(Dialogos, TablaMasAnchaQueElItemSeDesplazaEnHorizontal)
{
    listado_t *l = vlist_abre_listado("\\TABLA.LST", VELKLIST_NO_COMPRIMIDO);
    vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 1, 0, 6, 0);   // six header columns that cannot be split
    for (uint16_t c = 0; c < 12; c++) {
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, c, 0, "Columna");
        vlist_celda_texto(l, VELKLIST_IZQUIERDA, 1, c, 0, "1234567890");
    }
    vlist_termina_tabla(l);
    // The listing is closed before st_LeeFichero opens it, so that the table is complete on disk.
    vlist_cierra_listado(l);
    qdlog d = dlg_CreaDlog(10, 10, 600, 400, "Listado", 1, 0);
    qitem it = dlg_NuevoItem(d, nullptr, 0, 10, 10, 300, 200, 1, "", 7, _ScrollText, nullptr, nullptr);
    st_LeeFichero(d, it, "\\TABLA.LST", "\\TABLA.TXT");
    plat_hwnd_t lista = plat_ventana_hija_por_id(it->hWControl, ST_ID_LISTA);
    plat_rect_t r;
    plat_ventana_rect_cliente(it->hWControl, &r);
    // Each of the six header columns needs at least 10 characters and a separator: 6 * 11 = 66
    // characters, or 528 pixels with a font 8 wide.
    EXPECT_GE(plat_mensaje_envia(lista, PLAT_LB_GETHORIZONTALEXTENT, 0, 0), 6 * 11 * d_FONTX());
    EXPECT_GT(plat_mensaje_envia(lista, PLAT_LB_GETHORIZONTALEXTENT, 0, 0), r.der - r.izq);
    dlg_LiberaDlog(d);
}

TEST_F(Dialogos, BarrasVerticalesDeUnaLineaLleganALosBordes)
{
    plat_imagen_t *img = plat_imagen_crea(200, 24, 32);
    plat_imagen_rellena(img, PLAT_RGB(255, 255, 255));
    plat_dc_t *dc = plat_dc_crea(img);
    // The same font as the control, so that the width measured below is the one st_DibujaLinea
    // works with.
    plat_dc_pon_fuente(dc, plat_control_fuente());
    plat_dc_pon_color_texto(dc, PLAT_RGB(0, 0, 0));
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    plat_metricas_t m;
    plat_dc_metricas(dc, &m);
    const int32_t w = m.ancho_medio;
    plat_rect_t celda = {0, 0, 200, 24};
    // The blank after the first \xB3 also ends the escape: an "a" right behind it would be read as
    // another hexadecimal digit.
    st_DibujaLinea(dc, &celda, "\xB3 a \xB3");   // 179, space, a, space, 179
    auto negro = [&](int32_t x, int32_t y) { return (plat_imagen_color(img, x, y) & 0xFF) < 128; };
    // The text starts 4 pixels in and each character takes w, so the centres of characters 0 and 4
    // are checked; with w = 8 these are x = 8 and x = 40. Rows 0, 12 and 23 are the top, middle
    // and bottom of the 24.
    for (int32_t x : {4 + w / 2, 4 + 4 * w + w / 2}) {
        EXPECT_TRUE(negro(x, 0)) << x;
        EXPECT_TRUE(negro(x, 12)) << x;
        EXPECT_TRUE(negro(x, 23)) << x;
    }
    bool letra = false;   // the letter drawn as text between them
    for (int32_t x = 4 + 2 * w; x < 4 + 3 * w; x++)
        for (int32_t y = 0; y < 24; y++) letra = letra || negro(x, y);
    EXPECT_TRUE(letra);
    EXPECT_FALSE(negro(4 + w + w / 2, 12));   // the blank stays blank
    // The device context draws on the image, so it is released first.
    plat_dc_libera(dc);
    plat_imagen_libera(img);
}

/* ---------------------------------------------------------------- listing boxes */

TEST_F(Dialogos, CajaDeListadoEnUnaPruebaImprimeYTermina)
{
    std::filesystem::create_directories(unidad.en("LISTADOS"));
    unidad.pon("VELKTEST", "1");
    array_t *t = lineas({"NO COMPRIMIDO", "Resultado del calculo"});
    // No script is needed: with VELKTEST set the box prints to the given file and returns 0 by
    // itself.
    EXPECT_EQ(di_DlogEditScrollLineasEntorno("Listado", nullptr, t, "C:\\LISTADOS\\RES.TXT"), 0);
    arr_Destruir(t);
    const std::string c = UnidadPrueba::lee(unidad.en("LISTADOS/RES.TXT"));
    EXPECT_NE(c.find("Resultado del calculo"), std::string::npos) << c;
}

TEST_F(Dialogos, CajaDeListadoDeFicheroSeAnotaEnLaPrueba)
{
    UnidadPrueba::escribe(unidad.en("DATOS.TXT"), "linea 1\r\nlinea 2\r\n");
    unidad.pon("VELKTEST", "1");
    EXPECT_EQ(di_DlogEditScrollFich("Datos", nullptr, "\\DATOS.TXT", "\\DATOS.LST"), 1);
    const std::string log = UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/MENSAJES.LST"));
    // The log holds the title and then the file as it is, keeping its CR LF, while the lines
    // around it end in LF alone. The comparison is exact, so nothing else may be logged during
    // this test.
    EXPECT_EQ(log, "Texto que se visualiza con di_DlogEditScrollFich\nDatos\nlinea 1\r\nlinea 2\r\nFIN di_DlogEditScrollFich\n");
}

}   // namespace

// Tests of the open and save file dialogs: the filter list, the six modes
// answered from the dialog queue, the code-page conversions and the owner of
// the focus window taken out of play while the dialog runs.
#include "dlgwin95.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "array.h"
#include "plat_caja.h"
#include "plat_dlgcomun.h"
#include "plat_ventana.h"
#include "prueba_unidad.h"
#include "velkconf.h"
#include "velkstr.h"

namespace {

std::vector<std::pair<plat_hwnd_t, bool>> g_habilitaciones;   // WM_ENABLE seen, in order

// Window procedure of the test class. It notes each WM_ENABLE with its window and whether it
// enables (wp not zero), then passes every message on, so that the windows still behave as usual.
plat_lresult_t proc_registro(plat_hwnd_t h, uint32_t m, plat_wparam_t wp, plat_lparam_t lp)
{
    if (m == PLAT_WM_ENABLE) g_habilitaciones.push_back({h, wp != 0});
    return plat_proc_defecto(h, m, wp, lp);
}

class Dialogos : public ::testing::Test {
protected:
    // A fatal failure here skips the test's body but not TearDown, which may then find filtro_
    // still null.
    void SetUp() override
    {
        plat_ventana_reinicia();
        plat_caja_reinicia();
        // The list is global and outlives each test, so it must be emptied here.
        g_habilitaciones.clear();
        UnidadPrueba::escribe(unidad_.en("usr/VELK/version.ins"), "98.1.a\r\n");
        conf_lee_internacional(NULL);   // texts in the settings' language, as at a program's start
        plat_clase_t c{};
        c.nombre = "RegistroDlgw";
        c.proc = proc_registro;
        ASSERT_TRUE(plat_clase_registra(&c));
        UnidadPrueba::escribe(unidad_.en("OBRAS/EXISTE.TXT"), "x");
        // Two pairs, at indices 0 and 1. Tests rely on this number: index 2 is valid only after a
        // third pair is added.
        filtro_ = dlgw_crea_filtro("Texto", "*.txt");
        dlgw_anyade_filtro(filtro_, "Todos", "*.*");
    }
    void TearDown() override
    {
        // A test may have freed the list already; dlgw_libera_filtro sets the pointer to null, and
        // this check then skips a second release.
        if (filtro_ != nullptr) dlgw_libera_filtro(&filtro_);
        plat_ventana_reinicia();
        plat_caja_reinicia();
    }

    // Runs the dialog with one queued answer (NULL: cancel); the result and the path.
    int elige(int modo, const char *respuesta, std::string *ruta, BOOL *solo_lectura = nullptr,
              const char *titulo = "Abrir", const char *directorio = "\\")
    {
        // The answer goes into the queue before the call, because the dialog takes it from there
        // instead of waiting for a user.
        if (respuesta) plat_dlgcomun_encola(respuesta, FALSO);
        else plat_dlgcomun_encola_cancela();
        // Starts as a non-null pointer, so "(NULL)" can only come out if the call itself sets the
        // name to null.
        char *nombre = (char *)"sin tocar";
        int r = dlgw_selecciona_fichero(nullptr, directorio, nullptr, &nombre, titulo, filtro_, 0, CIERTO, modo,
                                        solo_lectura);
        // A name given back belongs to the caller: it is copied into the string and released here.
        if (nombre) {
            *ruta = nombre;
            cad_libera(nombre);
        } else {
            *ruta = "(NULL)";
        }
        return r;
    }

    static const plat_dlgcomun_registro_t *ultimo()
    {
        // Records count from 0, so the last dialog shown is at the number shown minus one.
        return plat_dlgcomun_mostrado(plat_dlgcomun_num_mostrados() - 1);
    }

    UnidadPrueba unidad_;
    dlgw_filtro_t *filtro_ = nullptr;
};

TEST_F(Dialogos, FilterListShowsDescriptionsInAnsiWithTheirPattern)
{
    // The OEM byte 0xA4 is the same letter as 0xF1 in ANSI, which is what the list must hold.
    dlgw_anyade_filtro(filtro_, "A\xA4o", "*.a");   // "Año" in OEM
    // The two arrays run in parallel: entry i of one is the text and entry i of the other the
    // pattern of the same pair. SetUp's two pairs and this one make three.
    ASSERT_EQ(arr_GetNumElementos(filtro_->texto_filtro), 3u);
    ASSERT_EQ(arr_GetNumElementos(filtro_->mascara_filtro), 3u);
    EXPECT_STREQ(arr_GetCADENA(filtro_->texto_filtro, 0), "Texto (*.txt)");
    EXPECT_STREQ(arr_GetCADENA(filtro_->texto_filtro, 2), "A\xF1o (*.a)");
    EXPECT_STREQ(arr_GetCADENA(filtro_->mascara_filtro, 2), "*.a");

    std::string ruta;
    plat_dlgcomun_encola("\\OBRAS\\EXISTE.TXT", FALSO);
    char *nombre = nullptr;
    // The caller counts filters from 0, so 2 asks for the third pair and reaches the dialog as 3.
    // The FALSO after it asks for short names.
    ASSERT_EQ(dlgw_selecciona_fichero(nullptr, "\\", nullptr, &nombre, "t", filtro_, 2, FALSO, 1, nullptr), 1);
    cad_libera(nombre);
    const plat_dlgcomun_registro_t *r = ultimo();
    ASSERT_NE(r, nullptr);
    // Checked as fatal, since the lines below read up to filtros[2].
    ASSERT_EQ(r->num_filtros, 3);
    EXPECT_STREQ(r->filtros[0][0], "Texto (*.txt)");
    EXPECT_STREQ(r->filtros[0][1], "*.txt");
    EXPECT_STREQ(r->filtros[1][0], "Todos (*.*)");
    EXPECT_STREQ(r->filtros[1][1], "*.*");
    EXPECT_STREQ(r->filtros[2][0], "A\xF1o (*.a)");
    EXPECT_EQ(r->indice_filtro, 3u);   // the dialog counts from 1
    EXPECT_STREQ(r->extension, "*");
    EXPECT_EQ(r->opciones & PLAT_OFN_LONGNAMES, 0u);   // short names asked for

    dlgw_libera_filtro(&filtro_);
    EXPECT_EQ(filtro_, nullptr);
}

struct CasoModo {
    int modo;
    const char *respuesta;
    // 1 for an existing file opened or a folder chosen, 2 for a file to be written. Mode 2 gives 1
    // for EXISTE.TXT and 2 for NUEVO.TXT, but mode 4, a save dialog, gives 2 even for EXISTE.TXT.
    int resultado;
    // The path the caller receives, which can differ from the answer: mode 5 drops the last part,
    // so "\OBRAS\CUALQUIERA" gives "\OBRAS\".
    const char *ruta;
    int tipo;
    uint32_t opciones;   // those of the mode, besides the common ones
};

TEST_F(Dialogos, EachModeAnswersWithItsResultPathAndOptions)
{
    // Two of these come from how elige makes the call: HIDEREADONLY because no read-only variable
    // is passed, and LONGNAMES because it passes CIERTO.
    const uint32_t comunes = PLAT_OFN_EXPLORER | PLAT_OFN_NODEREFERENCELINKS | PLAT_OFN_NOCHANGEDIR |
                             PLAT_OFN_HIDEREADONLY | PLAT_OFN_LONGNAMES;
    // Modes 1 and 5 are the ones without NOREADONLYRETURN. Mode 5 has NOVALIDATE, and its answer
    // names a file that is not on the disk.
    const CasoModo casos[] = {
        {0, "\\OBRAS\\EXISTE.TXT", 1, "\\OBRAS\\EXISTE.TXT", PLAT_DLGCOMUN_ABRIR,
         PLAT_OFN_FILEMUSTEXIST | PLAT_OFN_NOREADONLYRETURN},
        {1, "\\OBRAS\\EXISTE.TXT", 1, "\\OBRAS\\EXISTE.TXT", PLAT_DLGCOMUN_ABRIR, PLAT_OFN_FILEMUSTEXIST},
        {2, "\\OBRAS\\EXISTE.TXT", 1, "\\OBRAS\\EXISTE.TXT", PLAT_DLGCOMUN_ABRIR,
         PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_CREATEPROMPT | PLAT_OFN_NOREADONLYRETURN},
        {2, "\\OBRAS\\NUEVO.TXT", 2, "\\OBRAS\\NUEVO.TXT", PLAT_DLGCOMUN_ABRIR,
         PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_CREATEPROMPT | PLAT_OFN_NOREADONLYRETURN},
        {3, "\\OBRAS\\NUEVO.TXT", 2, "\\OBRAS\\NUEVO.TXT", PLAT_DLGCOMUN_GUARDAR,
         PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_OVERWRITEPROMPT | PLAT_OFN_NOREADONLYRETURN},
        {4, "\\OBRAS\\EXISTE.TXT", 2, "\\OBRAS\\EXISTE.TXT", PLAT_DLGCOMUN_GUARDAR,
         PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_OVERWRITEPROMPT | PLAT_OFN_NOREADONLYRETURN},
        {5, "\\OBRAS\\CUALQUIERA", 1, "\\OBRAS\\", PLAT_DLGCOMUN_ABRIR,
         PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_NOVALIDATE},
        // a bare name is taken inside the initial folder
        {3, "SUELTO.TXT", 2, "\\SUELTO.TXT", PLAT_DLGCOMUN_GUARDAR,
         PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_OVERWRITEPROMPT | PLAT_OFN_NOREADONLYRETURN},
    };
    for (const CasoModo &c : casos) {
        SCOPED_TRACE(testing::Message() << "modo " << c.modo << " " << c.respuesta);
        std::string ruta;
        EXPECT_EQ(elige(c.modo, c.respuesta, &ruta), c.resultado);
        EXPECT_EQ(ruta, c.ruta);
        const plat_dlgcomun_registro_t *r = ultimo();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->tipo, c.tipo);
        // The read-only bit is left out of the comparison; ReadOnlyBoxShownCheckedAndReadBack
        // looks at it on its own.
        EXPECT_EQ(r->opciones & ~(uint32_t)PLAT_OFN_READONLY, comunes | c.opciones);
    }
}

TEST_F(Dialogos, CancelGivesZeroAndNoNameInEveryMode)
{
    // With a null answer elige queues a cancel, and every mode must then set the name to null as
    // well as return 0.
    for (int modo = 0; modo <= 5; modo++) {
        SCOPED_TRACE(modo);
        std::string ruta;
        EXPECT_EQ(elige(modo, nullptr, &ruta), 0);
        EXPECT_EQ(ruta, "(NULL)");
    }
    // a file the dialog would refuse is passed over; with nothing left it is a cancel
    std::string ruta;
    // Mode 0 asks for a file that exists, so this answer is dropped, whereas mode 2 accepts a new
    // name.
    EXPECT_EQ(elige(0, "\\OBRAS\\NOESTA.TXT", &ruta), 0);
    EXPECT_EQ(ruta, "(NULL)");
}

TEST_F(Dialogos, TitleFoldersAndChosenPathCrossTheCodePageBoundary)
{
    // File names on disk are in UTF-8, where the letter takes the two bytes C3 91. That makes a
    // third encoding besides the OEM of the program and the ANSI of the dialog.
    std::filesystem::create_directories(unidad_.en("A\xC3\x91OS"));   // "AÑOS" on disk
    std::string ruta;
    // OEM in: "Selección", folder "\AÑOS\" (Ñ is 0xA5 in OEM, 0xD1 in ANSI)
    EXPECT_EQ(elige(3, "\\A\xD1OS\\CA\xD1" "A.TXT", &ruta, nullptr, "Selecci\xA2n", "\\A\xA5OS\\"), 2);
    // The literal is split after the escape because the A that follows is a hexadecimal digit and
    // would be read as part of it.
    EXPECT_EQ(ruta, "\\A\xA5OS\\CA\xA5" "A.TXT");
    const plat_dlgcomun_registro_t *r = ultimo();
    ASSERT_NE(r, nullptr);
    // What the dialog receives is ANSI: 0xA2 in the title has become 0xF3, and 0xA5 in the folder
    // 0xD1.
    EXPECT_STREQ(r->titulo, "Selecci\xF3n");
    EXPECT_STREQ(r->directorio, "\\A\xD1OS\\");

    // the chosen folder of modo 5 names the same folder inside the program
    EXPECT_EQ(elige(5, "\\A\xD1OS\\x", &ruta), 1);
    EXPECT_EQ(ruta, "\\A\xA5OS\\");
}

TEST_F(Dialogos, ReadOnlyBoxShownCheckedAndReadBack)
{
    // The variable works both ways: its value sets the box when the dialog opens, and the box's
    // final state is written back to it.
    BOOL solo_lectura = 1;
    plat_dlgcomun_encola("\\OBRAS\\EXISTE.TXT", FALSO);   // the user unchecks it
    char *nombre = nullptr;
    EXPECT_EQ(dlgw_selecciona_fichero(nullptr, "\\", "EXISTE.TXT", &nombre, "t", filtro_, 0, FALSO, 1, &solo_lectura),
              1);
    cad_libera(nombre);
    const plat_dlgcomun_registro_t *r = ultimo();
    ASSERT_NE(r, nullptr);
    // Passing the variable at all is what shows the box; its value 1 is what checks it.
    EXPECT_EQ(r->opciones & PLAT_OFN_HIDEREADONLY, 0u);
    EXPECT_NE(r->opciones & PLAT_OFN_READONLY, 0u);
    EXPECT_STREQ(r->fichero, "EXISTE.TXT");
    EXPECT_EQ(solo_lectura, 0);

    // The opposite way: the box opens unchecked and comes back checked, so neither result can be a
    // value just left as it was.
    solo_lectura = 0;
    plat_dlgcomun_encola("\\OBRAS\\EXISTE.TXT", CIERTO);   // the user checks it
    EXPECT_EQ(dlgw_selecciona_fichero(nullptr, "\\", nullptr, &nombre, "t", filtro_, 0, FALSO, 1, &solo_lectura), 1);
    cad_libera(nombre);
    EXPECT_EQ(ultimo()->opciones & PLAT_OFN_READONLY, 0u);
    EXPECT_EQ(solo_lectura, 1);
}

TEST_F(Dialogos, InitialNameIsCutToTheNameBuffer)
{
    std::string largo(1200, 'N');
    plat_dlgcomun_encola_cancela();
    char *nombre = nullptr;
    EXPECT_EQ(dlgw_selecciona_fichero(nullptr, "\\", largo.c_str(), &nombre, "t", filtro_, 0, FALSO, 3, nullptr), 0);
    // 1200 characters are cut to 999, which with the final zero fill 1000 bytes. The record keeps
    // the initial name even though the dialog is cancelled.
    EXPECT_EQ(strlen(ultimo()->fichero), 999u);
}

TEST_F(Dialogos, OwnerOfTheFocusWindowIsDisabledForTheDialogAndFocusComesBack)
{
    plat_hwnd_t principal = plat_ventana_crea(0, "RegistroDlgw", "p", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 0, 0, 200, 200,
                                              nullptr, 0, nullptr);
    // The focus goes to a child, so that the test can tell the window with the focus from the
    // top-level window that must be disabled.
    plat_hwnd_t campo = plat_ventana_crea(0, "RegistroDlgw", "c", PLAT_WS_CHILD | PLAT_WS_VISIBLE, 10, 10, 50, 20,
                                          principal, 7, nullptr);
    plat_ventana_pon_foco(campo);
    ASSERT_EQ(plat_ventana_foco(), campo);
    // Emptied after the windows are made and focused, so that only messages from the dialog's run
    // are counted.
    g_habilitaciones.clear();

    std::string ruta;
    EXPECT_EQ(elige(1, nullptr, &ruta), 0);
    // Exactly two messages: disabled before the dialog, enabled after it.
    ASSERT_EQ(g_habilitaciones.size(), 2u);
    EXPECT_EQ(g_habilitaciones[0].first, principal);
    EXPECT_FALSE(g_habilitaciones[0].second);
    EXPECT_TRUE(g_habilitaciones[1].second);
    EXPECT_TRUE(plat_ventana_habilitada(principal));
    // The focus returns to the child itself, not just to its main window.
    EXPECT_EQ(plat_ventana_foco(), campo);

    // an owned pop-up with the focus takes its owner out of play
    plat_hwnd_t emergente = plat_ventana_crea(0, "RegistroDlgw", "e", PLAT_WS_POPUP | PLAT_WS_VISIBLE, 20, 20, 80, 80,
                                              principal, 0, nullptr);
    plat_ventana_pon_foco(emergente);
    g_habilitaciones.clear();
    // This time the dialog is accepted, so the owner is enabled again after a choice as well as
    // after a cancel.
    EXPECT_EQ(elige(3, "\\OBRAS\\N.TXT", &ruta), 2);
    ASSERT_EQ(g_habilitaciones.size(), 2u);
    EXPECT_EQ(g_habilitaciones[0].first, principal);
    EXPECT_TRUE(plat_ventana_habilitada(principal));
    EXPECT_EQ(plat_ventana_foco(), emergente);
}

TEST_F(Dialogos, FiltersNeedingFiveHundredCharactersAreRefused)
{
    // one pair takes its description, " (", the pattern, ")", a zero, the pattern and a zero
    dlgw_libera_filtro(&filtro_);
    // Here " (*.a)" takes the 6, the first zero 1, the pattern 3 and the last zero 1. That gives
    // 499, the longest list accepted; one more D makes 500, which fails posicion<tam_buffer.
    const std::string cabe(488, 'D');   // 488 + 6 + 1 + 3 + 1 = 499
    filtro_ = dlgw_crea_filtro(cabe.c_str(), "*.a");
    std::string ruta;
    EXPECT_EQ(elige(3, "\\OBRAS\\N.TXT", &ruta), 2);
    EXPECT_EQ(ultimo()->num_filtros, 1);

    dlgw_libera_filtro(&filtro_);
    const std::string no_cabe(489, 'D');
    filtro_ = dlgw_crea_filtro(no_cabe.c_str(), "*.a");
    // No answer is queued, so the failed check ends the program with code 4. EXPECT_EXIT runs this
    // in a child process, and filtro_ is still usable here afterwards.
    EXPECT_EXIT(elige(3, "\\OBRAS\\N.TXT", &ruta), testing::ExitedWithCode(4), "");

    // let through: the dialog gets no pair that does not fit
    dlgw_anyade_filtro(filtro_, "Todos", "*.*");
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(elige(3, "\\OBRAS\\N.TXT", &ruta), 2);
    // The short pair is not passed on either, although it would fit by itself: the dialog opens
    // with no filters.
    EXPECT_EQ(ultimo()->num_filtros, 0);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("posicion<tam_buffer"), std::string::npos);
}

TEST_F(Dialogos, BadArgumentsStopTheProgram)
{
    char *nombre = nullptr;
    // Index 2 is one past SetUp's two pairs. Each of these calls has a single bad argument, so the
    // exit can only come from that one.
    EXPECT_EXIT(dlgw_selecciona_fichero(nullptr, "\\", nullptr, &nombre, "t", filtro_, 2, FALSO, 1, nullptr),
                testing::ExitedWithCode(4), "");
    // Modes run from 0 to 5, so 6 is the first unknown one.
    EXPECT_EXIT(dlgw_selecciona_fichero(nullptr, "\\", nullptr, &nombre, "t", filtro_, 0, FALSO, 6, nullptr),
                testing::ExitedWithCode(4), "");
    EXPECT_EXIT(dlgw_selecciona_fichero(nullptr, "\\", nullptr, nullptr, "t", filtro_, 0, FALSO, 1, nullptr),
                testing::ExitedWithCode(4), "");
    EXPECT_EXIT(dlgw_anyade_filtro(filtro_, "", "*.x"), testing::ExitedWithCode(4), "");

    // an unknown mode let through runs no dialog
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    EXPECT_EQ(dlgw_selecciona_fichero(nullptr, "\\", nullptr, &nombre, "t", filtro_, 0, FALSO, 6, nullptr), 0);
    EXPECT_EQ(nombre, nullptr);
    // Still zero after the calls above, since those ran in child processes with their own records.
    EXPECT_EQ(plat_dlgcomun_num_mostrados(), 0);
}

}  // namespace

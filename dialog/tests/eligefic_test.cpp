// Tests of the file selection dialog driven by scripted input: the filter,
// a drive root without "..", the same filter reopening the last directory
// (and the test run's \SESIONES\DATOS), type-to-select, the new button
// without its callback, a delete that fails, a chosen path too long for
// the caller's buffer, and the directory list item.
#include <filesystem>

#include "dlginfo.h"
#include "eligefic.h"
#include "listaitm.h"
#include "menures.h"
#include "popupitm.h"
#include "plat_fichero.h"
#include "prueba_dialogo.h"
#include "prueba_guion.h"

namespace {

namespace fs = std::filesystem;

// Fixture for the scripted file dialog tests. Each test queues its steps with guion.paso and then
// makes the call that opens the dialog; the steps run one after another while that call is still
// waiting, so locals filled by reference inside a step are checked only after the call returns. In
// the dialog, item 6 is the file list, 7 the directory list, 5 the directory text, 4 the drive
// popup and 1 the name field.
class EligeFichero : public PruebaDialogo {
protected:
    GuionPrueba guion;
    char cwd[4096] = "";
    // Sixteen bytes longer than VELK_MAX_PATH, so that a write past the path limit lands on known
    // filler and can be detected.
    char ruta[VELK_MAX_PATH + 16];

    void SetUp() override
    {
        PruebaDialogo::SetUp();
        // The working directory belongs to the whole process, so it is saved before entra changes
        // it and put back in TearDown.
        getcwd(cwd, sizeof cwd);
        res_InicRecursos(ENTORNO_RECURSOS, 1);
        // The dialog keeps its last filter and directory between calls; without this a test could
        // open where the previous one ended.
        elige_Reinicia();
        for (const char *f : {"DATOS/ALFA.DXF", "DATOS/BETA.DXF", "DATOS/BOLA.DXF", "DATOS/CASA.DXF", "DATOS/NOTA.TXT",
                              "DATOS/SUB1/UNO.DXF", "DATOS/SUB2/X.TXT", "RAIZ.DXF"})
            UnidadPrueba::escribe(unidad.en(f), "x");
        entra("DATOS");
        guion.instala(principal);
        // Filler for the overrun check; only the first byte is cleared, so the buffer still reads
        // as an empty string.
        memset(ruta, 'Z', sizeof ruta);
        ruta[0] = '\0';
    }
    void TearDown() override
    {
        guion.quita();
        elige_Reinicia();
        chdir(cwd);
        PruebaDialogo::TearDown();
    }
    void entra(const std::string &rel) { ASSERT_EQ(chdir(unidad.en(rel).c_str()), 0); }
    // The helpers from here to clic_fila look the item up in the dialog running now, so they
    // belong inside a step, not after the call has returned.
    static qitem item(int16_t id) { return dlg_GetItem(dlg_GetDlogPtr(), id); }
    static int16_t lineas(int16_t id) { return li_Lista(item(id))->nlineas; }
    static std::string celda(int16_t id, int16_t lin) { return li_TextoCelda(item(id), lin, 0); }
    static int16_t actual(int16_t id) { return li_Lista(item(id))->edlin; }
    // A click (or a double click) on row lin of a list of the running dialog.
    static void clic_fila(int16_t id, int16_t lin, BOOL doble)
    {
        rect16_t r;
        // The cell rectangle is in the dialog's client coordinates, while the click is sent in
        // screen coordinates, so its centre is converted first.
        li_RectCeldaDlg(li_Lista(item(id)), lin, 0, &r);
        plat_punto_t p = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        plat_ventana_cliente_a_pantalla(dlg_GetDlogPtr()->hdlg, &p);
        if (doble) plat_entrada_doble_clic(p.x, p.y, 0);
        else plat_entrada_clic(p.x, p.y, 0);
    }
    // Only queues the Escape; it has to come before the call that opens the dialog, or nothing
    // would close it.
    void cancela() { guion.paso([] { plat_entrada_tecla(PLAT_VK_ESCAPE); }); }
    int16_t elige(const char *filtro, int16_t tipo = 1) { return dlg_EligeFichero(filtro, ruta, tipo, 0, 98, nullptr, 1); }
};

TEST_F(EligeFichero, ElFiltroEligeLaExtension)
{
    std::vector<std::string> nombres;
    std::string campo;
    guion.paso([&] {
        for (int16_t k = 0; k < lineas(6); k++) nombres.push_back(celda(6, k));
    });
    cancela();
    EXPECT_EQ(elige("*.dxf"), ELIGE_CANCELADO);
    EXPECT_EQ(nombres, (std::vector<std::string>{"ALFA.DXF", "BETA.DXF", "BOLA.DXF", "CASA.DXF"}));
    EXPECT_STREQ(ruta, "");   // a cancel leaves the buffer alone

    nombres.clear();
    guion.paso([&] {
        campo = dlg_GetTextoItem(item(1));
        for (int16_t k = 0; k < lineas(6); k++) nombres.push_back(celda(6, k));
        // the directory list starts with ".." away from a root, then the names
        EXPECT_EQ(lineas(7), 3);
        EXPECT_EQ(celda(7, 0), "..");
        EXPECT_EQ(celda(7, 1), "SUB1");
    });
    cancela();
    EXPECT_EQ(elige(""), ELIGE_CANCELADO);
    EXPECT_EQ(campo, "*.*");
    // The four DXF files and NOTA.TXT; the subdirectories appear only in the other list.
    EXPECT_EQ(nombres.size(), 5u);
    EXPECT_EQ(dlg_EligeFichero(nullptr, ruta, 1, 0, 98, nullptr, 1), ELIGE_CANCELADO);   // no dialog at all
}

TEST_F(EligeFichero, EnLaRaizNoHayPadreYLaRutaLlevaUnaBarra)
{
    entra("");
    int16_t dirs = -1;
    std::string primera;
    guion.paso([&] {
        dirs = lineas(7);
        primera = celda(7, 0);
        EXPECT_EQ(std::string(elige_DirectorioActual()), "C:\\");
        li_SetCeldaActual(item(6), 0, 0);
        plat_entrada_tecla(PLAT_VK_RETURN);
    });
    EXPECT_EQ(elige("*.DXF"), ELIGE_FICHERO);
    // DATOS in row 0 shows that no ".." was put before it.
    EXPECT_EQ(primera, "DATOS");
    EXPECT_GE(dirs, 1);
    // The root already ends in a backslash, so the name is added without a second one, unlike a
    // path below a directory.
    EXPECT_STREQ(ruta, "C:\\RAIZ.DXF");
}

TEST_F(EligeFichero, ElMismoFiltroVuelveAlUltimoDirectorio)
{
    // enter SUB1 by a double click on its row, then cancel
    guion.paso([&] {
        // Row 0 is "..", so row 1 is SUB1.
        clic_fila(7, 1, CIERTO);
    });
    std::string dentro;
    guion.paso([&] { dentro = dlg_GetTextoItem(item(5)); });
    cancela();
    EXPECT_EQ(elige("*.DXF"), ELIGE_CANCELADO);
    EXPECT_EQ(dentro, "C:\\DATOS\\SUB1");
    // the process's directory is back where it was
    char ahora[4096];
    getcwd(ahora, sizeof ahora);
    // getcwd gives a path with links resolved, so the expected one is made canonical before
    // comparing.
    EXPECT_EQ(fs::path(ahora), fs::canonical(unidad.en("DATOS")));

    cancela();
    elige("*.dxf");   // the same filter, whatever its case
    // The process is still in DATOS, so SUB1 can only come from what the dialog remembered.
    EXPECT_STREQ(elige_DirectorioActual(), "C:\\DATOS\\SUB1");
    cancela();
    elige("*.TXT");
    // Another filter does not take over SUB1 and starts from the process's directory.
    EXPECT_STREQ(elige_DirectorioActual(), "C:\\DATOS");

    // Writing the file also creates the directory that the dialog must open once VELKTEST is set.
    UnidadPrueba::escribe(unidad.en("SESIONES/DATOS/S.TXT"), "x");
    unidad.pon("VELKTEST", "1");
    cancela();
    elige("*.DXF");
    EXPECT_STREQ(elige_DirectorioActual(), "C:\\SESIONES\\DATOS");
}

TEST_F(EligeFichero, TeclearEligePorLaInicial)
{
    // The list is ALFA, BETA, BOLA, CASA. One B goes to BETA, a second to BOLA, and a third finds
    // no later B and returns to BETA. Z matches nothing, so CASA stays chosen.
    struct {
        std::vector<uint16_t> teclas;
        const char *elegido;
        int pitidos;
    } casos[] = {
        {{'B'}, "C:\\DATOS\\BETA.DXF", 0},
        {{'B', 'B'}, "C:\\DATOS\\BOLA.DXF", 0},
        {{'B', 'B', 'B'}, "C:\\DATOS\\BETA.DXF", 0},   // wraps round
        {{'C', 'Z'}, "C:\\DATOS\\CASA.DXF", 1},        // no name starts with Z: a beep
    };
    for (const auto &c : casos) {
        int antes = 0, pitidos = 0;
        guion.paso([&] {
            // The counter is running, so the test compares the difference and not the total.
            antes = plat_num_pitidos();
            for (uint16_t t : c.teclas) plat_entrada_tecla(t);
        });
        guion.paso([&] {
            pitidos = plat_num_pitidos() - antes;
            plat_entrada_tecla(PLAT_VK_RETURN);
        });
        EXPECT_EQ(elige("*.DXF"), ELIGE_FICHERO);
        EXPECT_STREQ(ruta, c.elegido);
        EXPECT_EQ(pitidos, c.pitidos) << c.elegido;
    }
}

TEST_F(EligeFichero, NuevoSinFuncionDevuelveElDirectorio)
{
    guion.paso([] { GuionPrueba::clic_id(12); });
    EXPECT_EQ(elige("*.DXF", 1), ELIGE_NUEVO);
    // The directory comes back alone, with no file name and no closing backslash.
    EXPECT_STREQ(ruta, "C:\\DATOS");
}

TEST_F(EligeFichero, UnBorradoQueFallaAvisaYSigue)
{
    // the file becomes a directory with something in it: no delete can remove it
    int16_t antes = -1, despues = -1;
    bool abierto = false;
    // The order matters: BETA.DXF is chosen while the list still shows it as a file, and only then
    // replaced on disk, so the delete works from a stale row.
    guion.paso([&] {
        antes = lineas(6);
        li_SetCeldaActual(item(6), 1, 0);   // BETA.DXF
        fs::remove(unidad.en("DATOS/BETA.DXF"));
        UnidadPrueba::escribe(unidad.en("DATOS/BETA.DXF/DENTRO"), "x");
        GuionPrueba::clic_id(15);
    });
    // Taken before the dialog opens, so index cajas is the first message box shown during the
    // call.
    int cajas = plat_caja_num_mostradas();
    std::string aviso;
    guion.paso([&] {
        abierto = dlg_GetDlogPtr() != nullptr;
        // If no box was shown, aviso stays empty and the search for the name below fails, instead
        // of reading a box that does not exist.
        if (plat_caja_num_mostradas() > cajas) aviso = plat_caja_mostrada(cajas)->texto;
        despues = lineas(6);
        li_SetCeldaActual(item(6), 0, 0);   // ALFA.DXF is deleted
        GuionPrueba::clic_id(15);
    });
    // BOLA.DXF and CASA.DXF remain.
    guion.paso([&] { EXPECT_EQ(lineas(6), 2); });
    cancela();
    EXPECT_EQ(elige("*.DXF", 5), ELIGE_CANCELADO);
    EXPECT_EQ(antes, 4);
    EXPECT_TRUE(abierto);
    EXPECT_NE(aviso.find("BETA.DXF"), std::string::npos) << aviso;   // the failure is told
    EXPECT_EQ(despues, 3);   // BETA.DXF is now a directory
    EXPECT_TRUE(fs::is_directory(unidad.en("DATOS/BETA.DXF")));
    EXPECT_FALSE(fs::exists(unidad.en("DATOS/ALFA.DXF")));
}

TEST_F(EligeFichero, UnaRutaDemasiadoLargaSeRechaza)
{
    // a directory deep enough that directory, backslash and name pass 259 characters
    std::string rel = "DATOS";
    std::string suite = "C:\\DATOS";
    // "C:\DATOS" has 8 characters and each round adds 9, so 27 rounds give 251. The directory
    // alone still fits, but with the backslash and the 9 characters of LARGO.DXF the path reaches
    // 261.
    while (suite.size() < 250) {
        rel += "/ABCDEFGH";
        suite += "\\ABCDEFGH";
    }
    UnidadPrueba::escribe(unidad.en(rel + "/LARGO.DXF"), "x");
    entra(rel);
    guion.paso([] { plat_entrada_tecla(PLAT_VK_RETURN); });
    guion.paso([] { plat_entrada_tecla(PLAT_VK_ESCAPE); });   // the dialog is shown again
    EXPECT_EQ(elige("*.DXF"), ELIGE_CANCELADO);
    EXPECT_EQ(ruta[0], '\0');
    // The filler just past the limit is intact, so nothing was written beyond it.
    EXPECT_EQ(ruta[VELK_MAX_PATH], 'Z');
}

// Works on a dialog without a window, so no script is needed. itd_DirectorioActual takes no list:
// the current directory is state shared by the itd_ functions, and each itd_EligeDirectorio moves
// it and refills the list.
TEST_F(EligeFichero, ListaDeDirectoriosSubeYBaja)
{
    qdlog d = dlg_CreaDlogSinVentana(0, 0, 0, 0, "T", 7, 0);
    static const dx_columna_t col = {"Directorios", 12, 's', 0, "%s"};
    qitem it = dlg_NuevoItemSinVentana(d, nullptr, 1, 0, 0, 20, 10, 1, "", 7, _ListaItem, nullptr, nullptr);
    li_CreaLista(d, it, 1, &col, CIERTO);
    itd_ListaDirectorios(it, "extra", "C:\\DATOS\\");
    char dir[VELK_MAX_PATH];
    itd_DirectorioActual(dir);
    // The closing backslash passed in is dropped, except at the root, as the end of the test
    // shows.
    EXPECT_STREQ(dir, "C:\\DATOS");
    ASSERT_EQ(li_GetNumLineas(it), 3);
    EXPECT_STREQ(li_TextoCelda(it, 0, 0), "..");
    itd_EligeDirectorio(d, it, 2);   // SUB2
    itd_DirectorioActual(dir);
    EXPECT_STREQ(dir, "C:\\DATOS\\SUB2");
    // SUB2 holds only a file, which leaves "..".
    EXPECT_EQ(li_GetNumLineas(it), 1);
    itd_EligeDirectorio(d, it, 0);   // ".."
    itd_EligeDirectorio(d, it, 0);   // up to the root, which has no ".."
    itd_DirectorioActual(dir);
    EXPECT_STREQ(dir, "C:\\");
    EXPECT_STREQ(li_TextoCelda(it, 0, 0), "DATOS");
    itd_LiberaDirectorios();
    dlg_LiberaDlog(d);
}

TEST_F(EligeFichero, RutaConUnidadQueNoExiste)
{
    // A directory named D under the test root acts as drive D; none is made for Q, so that drive
    // does not exist.
    fs::create_directories(unidad.raiz() / "D");
    EXPECT_EQ(dlg_RutaConUnidad("C:\\DATOS\\ALFA.DXF"), 1);
    EXPECT_EQ(dlg_RutaConUnidad("Q:\\DATOS\\ALFA.DXF"), 0);
}

// No file matches the filter, so the accept button has only the chosen directory to act on: it
// enters SUB2 and keeps the dialog open.
TEST_F(EligeFichero, AceptarSinFicherosEntraEnElDirectorio)
{
    std::string dentro;
    bool abierto = false;
    guion.paso([] {
        li_SetCeldaActual(item(7), 2, 0);   // SUB2
        GuionPrueba::clic_id(11);
    });
    guion.paso([&] {
        abierto = dlg_GetDlogPtr() != nullptr;
        dentro = dlg_GetTextoItem(item(5));
        EXPECT_EQ(lineas(6), 0);
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    });
    EXPECT_EQ(elige("*.XYZ"), ELIGE_CANCELADO);
    EXPECT_TRUE(abierto);
    EXPECT_EQ(dentro, "C:\\DATOS\\SUB2");
}

TEST_F(EligeFichero, OtraUnidadYElCampoDelNombre)
{
    UnidadPrueba::escribe(unidad.raiz() / "D" / "PLANO.DXF", "x");
    std::string dir, titulo;
    bool nombreOculto = false, etiquetaOculta = false;
    guion.paso([&] {
        qdlog d = dlg_GetDlogPtr();
        nombreOculto = !dlg_ItemVisible(item(1));
        etiquetaOculta = !dlg_ItemVisible(item(0));
        qitem pop = item(4);
        qmenu m = static_cast<qmenu>(dlg_GetDatosItem(pop));
        int16_t d_ = -1;
        // The drive's position in the menu is not fixed, so it is searched for by its letter.
        for (int16_t k = 0; k < mnu_NumOpciones(m); k++)
            if (mnu_GetTextoOpcion(m, k)[0] == 'D') d_ = k;
        // A failure here leaves only this step; the steps after it and the rest of the test still
        // run.
        ASSERT_GE(d_, 0);
        pop_SetSeleccion(d, 4, d_);
        // Setting the selection is followed by a direct call to the item's function, which does
        // the change of drive.
        pop->func(d, pop, dlg_EventoActual());   // the list closes on drive D
    });
    guion.paso([&] {
        dir = dlg_GetTextoItem(item(5));
        titulo = li_Lista(item(7))->col[0].titulo;
        EXPECT_EQ(lineas(6), 1);
        li_SetCeldaActual(item(6), 0, 0);
        plat_entrada_tecla(PLAT_VK_RETURN);
    });
    EXPECT_EQ(dlg_EligeFichero("*.DXF", ruta, 1, 0, 98, nullptr, 1), ELIGE_FICHERO);
    EXPECT_TRUE(nombreOculto);
    EXPECT_TRUE(etiquetaOculta);
    EXPECT_EQ(dir, "D:\\");
    EXPECT_EQ(titulo.substr(0, 9), "Unidad D:");
    EXPECT_STREQ(ruta, "D:\\PLANO.DXF");
    // bit 0: the name field shown, disabled
    bool visible = false, habilitado = true;
    guion.paso([&] {
        visible = dlg_ItemVisible(item(1));
        habilitado = dlg_ItemHabilitado(item(1));
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    });
    dlg_EligeFichero("*.DXF", ruta, 1, ELIGE_NOMBRE_DESHABILITADO, 98, nullptr, 1);
    EXPECT_TRUE(visible);
    EXPECT_FALSE(habilitado);
}

}   // namespace

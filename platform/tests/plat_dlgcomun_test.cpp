// Headless common dialogs: answers from the queue, the checks the dialogs
// made, the record of what they were shown with.
#include "plat_dlgcomun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "plat_ventana_prueba.h"

namespace {

// Runs the open, save and folder dialogs with no screen: answers go into a queue, a dialog call
// takes them in order until one passes its checks or cancels, and a record keeps what the dialog
// was given and what it answered. The fixture creates a single file, EDIF.TXT in OBRAS, so that
// answers can name something that exists or something missing. Queue and records outlive a call,
// so tests that read record 0 count on starting with none.
class DlgComun : public VentanaPrueba {
protected:
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        UnidadPrueba::escribe(unidad_.en("OBRAS/EDIF.TXT"), "x");
        buf_[0] = '\0';
    }
    plat_dlgfich_t peticion(uint32_t opciones)
    {
        plat_dlgfich_t d{};
        // Pairs of description and pattern, each string ended by a null and the list by an empty
        // string; these two pairs give num_filtros 2.
        d.filtro = "Texto (*.txt)\0*.txt\0Todos (*.*)\0*.*\0\0";
        d.indice_filtro = 1;
        // The request only points at buf_, which serves both ways: its text on entry is the
        // initial name, and an accepted path is written over it.
        d.fichero = buf_;
        d.tam_fichero = sizeof buf_;
        d.directorio_inicial = "\\OBRAS";
        d.titulo = "Importar";
        d.extension = "txt";
        d.opciones = opciones;
        return d;
    }
    char buf_[1000];
};

TEST_F(DlgComun, AnswersPassTheChecksOfTheDialog)
{
    struct {
        const char *nombre;
        bool guardar;
        uint32_t opciones;
        std::vector<const char *> respuestas;   // nullptr: cancel
        BOOL aceptado;
        const char *ruta;
    } casos[] = {
        {"existente", false, PLAT_OFN_FILEMUSTEXIST, {"\\OBRAS\\EDIF.TXT"}, CIERTO, "\\OBRAS\\EDIF.TXT"},
        {"nombre solo", false, PLAT_OFN_FILEMUSTEXIST, {"edif.txt"}, CIERTO, "\\OBRAS\\edif.txt"},
        {"inexistente pasa a la siguiente", false, PLAT_OFN_FILEMUSTEXIST, {"NADA.TXT", "EDIF.TXT"}, CIERTO,
         "\\OBRAS\\EDIF.TXT"},
        {"inexistente sin mas", false, PLAT_OFN_FILEMUSTEXIST, {"NADA.TXT"}, FALSO, ""},
        {"nuevo al guardar", true, PLAT_OFN_PATHMUSTEXIST | PLAT_OFN_OVERWRITEPROMPT, {"NUEVO"}, CIERTO,
         "\\OBRAS\\NUEVO.txt"},
        {"carpeta que falta", true, PLAT_OFN_PATHMUSTEXIST, {"\\NOHAY\\X.TXT"}, FALSO, ""},
        {"cancelado", false, 0, {nullptr, "EDIF.TXT"}, FALSO, ""},
        {"cola vacia", false, 0, {}, FALSO, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        // The cancelled case leaves EDIF.TXT queued, and each case expects exactly one record, so
        // both have to be emptied every time round.
        plat_dlgcomun_reinicia();
        for (const char *r : c.respuestas) plat_dlgcomun_encola(r, FALSO);
        plat_dlgfich_t d = peticion(c.opciones);
        testing::internal::CaptureStderr();
        BOOL r = c.guardar ? plat_dlgcomun_guarda(&d) : plat_dlgcomun_abre(&d);
        std::string traza = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r, c.aceptado) << traza;
        if (r) {
            EXPECT_STREQ(buf_, c.ruta);
        } else {
            EXPECT_FALSE(traza.empty());   // a cancel leaves a trace
        }
        // A refused answer adds no record: NADA.TXT followed by EDIF.TXT is still one dialog
        // shown. The assertion stops the test before record 0 is dereferenced.
        ASSERT_EQ(plat_dlgcomun_num_mostrados(), 1);
        EXPECT_EQ(plat_dlgcomun_mostrado(0)->aceptado, c.aceptado);
        EXPECT_STREQ(plat_dlgcomun_mostrado(0)->respuesta, c.ruta);
    }
}

TEST_F(DlgComun, RecordsWhatTheDialogShowed)
{
    plat_hwnd_t w = superior(0, 0, 10, 10);
    // The accepted path replaces this text in buf_, yet the record must still read INICIAL.TXT
    // afterwards, so it needs its own copy of the name.
    strcpy(buf_, "INICIAL.TXT");
    plat_dlgfich_t d = peticion(PLAT_OFN_EXPLORER);
    d.propietario = w;
    d.indice_filtro = 2;
    plat_dlgcomun_encola("EDIF.TXT", CIERTO);
    ASSERT_TRUE(plat_dlgcomun_abre(&d));
    EXPECT_TRUE(d.opciones & PLAT_OFN_READONLY);   // the box was left checked
    const plat_dlgcomun_registro_t *r = plat_dlgcomun_mostrado(0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tipo, PLAT_DLGCOMUN_ABRIR);
    EXPECT_EQ(r->propietario, w);
    EXPECT_STREQ(r->titulo, "Importar");
    EXPECT_STREQ(r->directorio, "\\OBRAS");
    EXPECT_STREQ(r->fichero, "INICIAL.TXT");
    EXPECT_EQ(r->indice_filtro, 2u);
    ASSERT_EQ(r->num_filtros, 2);
    EXPECT_STREQ(r->filtros[0][0], "Texto (*.txt)");
    EXPECT_STREQ(r->filtros[0][1], "*.txt");
    EXPECT_STREQ(r->filtros[1][1], "*.*");
    EXPECT_EQ(plat_dlgcomun_mostrado(1), nullptr);
}

TEST_F(DlgComun, PathThatDoesNotFitIsRefused)
{
    char corto[8];
    plat_dlgfich_t d = peticion(0);
    d.fichero = corto;
    // The full path \OBRAS\EDIF.TXT needs 16 bytes with its null, and even the bare name needs 9,
    // so neither fits in 8.
    d.tam_fichero = sizeof corto;
    corto[0] = '\0';
    plat_dlgcomun_encola("EDIF.TXT", FALSO);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(plat_dlgcomun_abre(&d));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(plat_dlgcomun_error(), (uint32_t)PLAT_FNERR_BUFFERTOOSMALL);
    EXPECT_EQ(corto[0], '\0');
}

TEST_F(DlgComun, FolderChoiceNeedsAFolder)
{
    char carpeta[260];
    plat_dlgcomun_encola("\\OBRAS\\EDIF.TXT", FALSO);   // a file: passed over
    plat_dlgcomun_encola("\\OBRAS", FALSO);
    testing::internal::CaptureStderr();
    // One call uses up both answers; the trace shows that the file was looked at and refused
    // before the folder was taken.
    ASSERT_TRUE(plat_dlgcomun_carpeta(nullptr, "Carpeta", "\\", carpeta, sizeof carpeta));
    std::string traza = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(carpeta, "\\OBRAS");
    EXPECT_NE(traza.find("rechazada"), std::string::npos);
    EXPECT_EQ(plat_dlgcomun_mostrado(0)->tipo, PLAT_DLGCOMUN_CARPETA);
}

}  // namespace

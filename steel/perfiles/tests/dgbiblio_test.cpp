// Tests of the library list and of the library header dialog, driven by
// the steps a user takes and the answers given to the boxes: renames and
// copies onto names in other letters, read-only libraries, the choice of
// the current library, a row after an export, and the current library
// deleted or renamed with biblio.def kept valid.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <strings.h>
#include <string>
#include <vector>

#include "bibperf.h"
#include "defperf.h"
#include "dgbiblio.h"
#include "dgseries.h"
#include "listaitm.h"
#include "menures.h"
#include "popupitm.h"
#include "prueba_dialogos_series.h"
#include "serperf.h"
#include "velkstr.h"

namespace {

// Steps are queued first and run later, in order, inside the dialogs that lista() opens. Locals
// captured by reference are therefore filled during lista() and can be checked only after it
// returns, while a call such as fila_de() made outside a step is evaluated at once, against the
// libraries as they stand before the dialog.
class Bibliotecas : public DialogosSeries {
protected:
    void SetUp() override
    {
        DialogosSeries::SetUp();
        biblioteca_de_prueba("acero", "Acero", {serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "IPE", {"IPE100"})});
        biblioteca_de_prueba("otra", "Otra", {serie_de_prueba(DEFPERF_CANAL_LAMINADA, "UPN", {"UPN80"})});
        biblioteca_de_prueba("fija", "Fija", {serie_de_prueba(DEFPERF_DOBLETE_LAMINADA, "HEB", {"HEB100"})}, CIERTO);
        bibperf_graba_biblioteca_actual("acero");
    }
    // A step that makes row `fila` of the list current.
    void fila(int16_t f)
    {
        // f is captured by value because the step runs after this method has returned. The dialog
        // is looked up inside the step since it does not exist yet when the step is queued.
        paso([f] { li_SetCeldaActual(dlg_GetItem(dlg_GetDlogPtr(), IT_DGLSBIB_LISTA), f, 1); });
    }
    int16_t fila_de(const std::string &base)
    {
        // The match is exact, letters included, and gives -1 when no library has that base name.
        // The position in this array is used as the row of the list, so both must keep the same
        // order.
        array_t *n = bibperf_nombres_bibliotecas();
        int16_t r = -1;
        for (uint32_t i = 0; i < arr_GetNumElementos(n); i++)
            if (base == arr_GetCADENA(n, i)) r = (int16_t)i;
        arr_Destruir(n);
        return r;
    }
    void pulsa_lista(int16_t id) { pulsa(id, dglsbib_item); }
    std::vector<std::string> nombres()
    {
        std::vector<std::string> r;
        array_t *n = bibperf_nombres_bibliotecas();
        for (uint32_t i = 0; i < arr_GetNumElementos(n); i++) r.push_back(arr_GetCADENA(n, i));
        arr_Destruir(n);
        return r;
    }
    std::string actual()
    {
        char *a = bibperf_lee_biblio_def();
        // A null result means that no library is current; "(ninguna)" stands for it so that tests
        // can compare plain strings.
        std::string r = a != nullptr ? a : "(ninguna)";
        if (a != nullptr) cad_libera(a);
        return r;
    }
    std::string texto_actual;
    void anota_actual()
    {
        // The text is copied while the list is open, because its items cannot be read once the
        // dialog has ended.
        paso([this] { texto_actual = dlg_GetTextoItem(dlg_GetItem(dlg_GetDlogPtr(), IT_DGLSBIB_ACTUAL)); });
    }
    void lista(std::function<void()> antes = nullptr)
    {
        // The closing step goes in last, so whatever a test wants done in the list has to be
        // queued before it calls lista().
        termina(0);
        con_pasos([&] {
            if (antes) antes();
            dglsbib_lista_bibliotecas();
        });
    }
};

TEST_F(Bibliotecas, RenombrarEnOtraLetraYSobreOtraBiblioteca)
{
    // "OTRA" is another library's name in other letters: refused; the
    // library's own in other letters is accepted
    fila(fila_de("acero"));
    pulsa_lista(IT_DGLSBIB_EDITAR);
    // The refusal leaves the header dialog open, so the second name is typed into the same dialog
    // and needs no new press of the edit button.
    teclea({{IT_DGEDBIB_FICHERO, "OTRA"}});
    termina(1);
    teclea({{IT_DGEDBIB_FICHERO, "ACERO"}});
    termina(1);
    lista();
    EXPECT_TRUE(mostrado(catalogo(124)));
    const std::vector<std::string> n = nombres();
    EXPECT_EQ(n.size(), 3u);
    // The count ignores case, so a second file named "OTRA" beside "otra" would give 2 and fail.
    EXPECT_EQ(std::count_if(n.begin(), n.end(), [](const std::string &b) { return strcasecmp(b.c_str(), "otra") == 0; }), 1);
    // the current library keeps its file, whatever its letters
    char *a = bibperf_biblioteca_actual();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(strcasecmp(a, "acero"), 0);
    cad_libera(a);
    biblioteca_t *b = bibperf_lee("otra");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(resumen(b->series), std::vector<std::string>{"UPN(7): UPN80"});   // untouched
    bibperf_libera(b);
}

TEST_F(Bibliotecas, RenombrarLaActualYSusDatos)
{
    fila(fila_de("acero"));
    pulsa_lista(IT_DGLSBIB_EDITAR);
    // Only the file and the name are typed; the description must come through the rename as it
    // was, which is checked below.
    teclea({{IT_DGEDBIB_FICHERO, "nueva"}, {IT_DGEDBIB_NOMBRE, "Acero nuevo"}});
    termina(1);
    // Queued after the header is accepted, so it reads the text that the list shows once the
    // rename is done.
    anota_actual();
    lista();
    EXPECT_EQ(nombres(), (std::vector<std::string>{"fija", "nueva", "otra"}));
    EXPECT_EQ(actual(), "nueva");
    EXPECT_EQ(texto_actual, "nueva");
    biblioteca_t *b = bibperf_lee("nueva");
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->nombre, "Acero nuevo");
    EXPECT_STREQ(b->descripcion, "Descripcion");
    bibperf_libera(b);
    // the next job without series gets the renamed library's
    array_t *series = nullptr;
    bibperf_series_obra(&series, nullptr, nullptr, nullptr);
    EXPECT_EQ(resumen(series), std::vector<std::string>{"IPE(0): IPE100"});
    serperf_libera_series(&series);
}

TEST_F(Bibliotecas, BorrarLaActualDejaNinguna)
{
    fila(fila_de("acero"));
    // The answer has to be queued before the press, since the confirmation box opens while the
    // delete button is being handled.
    responde_si();
    pulsa_lista(IT_DGLSBIB_MENOS);
    anota_actual();
    lista();
    EXPECT_EQ(nombres(), (std::vector<std::string>{"fija", "otra"}));
    EXPECT_EQ(actual(), "(ninguna)");
    EXPECT_EQ(texto_actual, catalogo(127));
    array_t *series = nullptr;
    bibperf_series_obra(&series, nullptr, nullptr, nullptr);   // the program goes on
    EXPECT_EQ(series, nullptr);
}

TEST_F(Bibliotecas, LaCopiaConElNombrePropuestoSeRechaza)
{
    fila(fila_de("otra"));
    pulsa_lista(IT_DGLSBIB_COPIAR);
    std::string propuesto;
    // Reads the proposed name before anything is typed over it.
    paso([&] { propuesto = dlg_GetTextoItem(dlg_GetItem(dlg_GetDlogPtr(), IT_DGEDBIB_FICHERO)); });
    termina(1);   // the prefilled base name: refused
    teclea({{IT_DGEDBIB_FICHERO, "copia"}});
    termina(1);
    int16_t filas = 0;
    paso([&] { filas = dglsbib_num_filas(); });
    lista();
    EXPECT_EQ(propuesto, "otra");
    EXPECT_TRUE(mostrado(catalogo(124)));
    // The three libraries of SetUp plus the copy; the refused attempt must not add a row.
    EXPECT_EQ(filas, 4);
    biblioteca_t *b = bibperf_lee("copia");
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->nombre, "Otra");
    EXPECT_FALSE(b->solo_lectura);
    EXPECT_EQ(resumen(b->series), std::vector<std::string>{"UPN(7): UPN80"});
    bibperf_libera(b);
}

TEST_F(Bibliotecas, UnaBibliotecaDeSoloLectura)
{
    const int16_t f = fila_de("fija");
    fila(f);
    std::string marca;
    paso([&] { marca = dglsbib_texto_celda(f, 0); });
    pulsa_lista(IT_DGLSBIB_MENOS);   // refused: 121
    // the header only shown: nothing editable, no cancel
    BOOL editable = CIERTO, cancelar = CIERTO;
    pulsa_lista(IT_DGLSBIB_EDITAR);
    // The flags start as CIERTO, so the checks for false below also fail if this step never runs.
    paso([&] {
        qdlog d = dlg_GetDlogPtr();
        editable = dlg_GetItem(d, IT_DGEDBIB_NOMBRE)->flags & ITEM_HABILITADO;
        cancelar = dlg_ItemVisible(dlg_GetItem(d, 1));
        // Sets the text from code, which works around the disabled field: even with a changed text
        // and an accepted dialog, the stored name must stay "Fija".
        dlg_SetTextoItem(d, dlg_GetItem(d, IT_DGEDBIB_NOMBRE), "Cambiada");
    });
    termina(1);
    // its series in the read-only manager: no cancel there either
    BOOL cancelar_series = CIERTO;
    pulsa_lista(IT_DGLSBIB_SERIES);
    paso([&] { cancelar_series = dlg_ItemVisible(dlg_GetItem(dlg_GetDlogPtr(), 1)); });
    termina(1);
    lista();
    EXPECT_EQ(marca, "X");
    EXPECT_TRUE(mostrado(catalogo(121)));
    EXPECT_FALSE(editable);
    EXPECT_FALSE(cancelar);
    EXPECT_FALSE(cancelar_series);
    biblioteca_t *b = bibperf_lee("fija");
    ASSERT_NE(b, nullptr);
    EXPECT_STREQ(b->nombre, "Fija");
    EXPECT_TRUE(b->solo_lectura);
    bibperf_libera(b);
}

TEST_F(Bibliotecas, ElegirNingunaComoActual)
{
    int16_t entradas = 0, elegida = -1;
    pulsa_lista(IT_DGLSBIB_ELEGIR_ACTUAL);
    paso([&] {
        qdlog d = dlg_GetDlogPtr();
        qmenu m = (qmenu)dlg_GetDatosItem(dlg_GetItem(d, IT_DGACTBIB_BIBLIOTECAS));
        entradas = m->nitems;
        // Read before the selection is changed below, so it holds the entry the dialog proposed by
        // itself.
        elegida = pop_GetSeleccion(d, IT_DGACTBIB_BIBLIOTECAS);
        // None is the last entry: with three libraries there are 4 entries and it has index 3.
        pop_SetSeleccion(d, IT_DGACTBIB_BIBLIOTECAS, (int16_t)(m->nitems - 1));
    });
    termina(1);
    anota_actual();
    lista();
    EXPECT_EQ(entradas, 4);                 // three libraries and none
    EXPECT_EQ(elegida, fila_de("acero"));   // the current one
    EXPECT_EQ(actual(), "(ninguna)");
    EXPECT_EQ(texto_actual, catalogo(127));
    // Choosing none keeps biblio.def in place with no library in it, rather than removing the
    // file.
    EXPECT_TRUE(bibperf_existe_biblio_def());
}

TEST_F(Bibliotecas, UnaFilaMasTrasExportarDesdeLasSeries)
{
    fila(fila_de("acero"));
    pulsa_lista(IT_DGLSBIB_SERIES);
    // in the series manager: the root exported to "expo", then closed
    responde_si();
    // The header dialog for the export opens on top of the series manager. The accept below closes
    // that header, the first termina(0) cancels the manager, and the one queued by lista() closes
    // the list.
    pulsa(IT_DGSERIES_EXPORTAR, dgseries_item);
    teclea({{IT_DGEDBIB_FICHERO, "expo"}, {IT_DGEDBIB_NOMBRE, "Exportada"}, {IT_DGEDBIB_DESCRIPCION, "De acero"}});
    termina(1);
    termina(0);
    int16_t filas = 0;
    std::string nombre_fila;
    paso([&] {
        filas = dglsbib_num_filas();
        // fila_de has to run inside the step: "expo" does not exist while the steps are being
        // queued, and the lookup would give -1.
        nombre_fila = dglsbib_texto_celda(fila_de("expo"), 2);
    });
    lista();
    EXPECT_EQ(filas, 4);
    EXPECT_EQ(nombre_fila, "Exportada");
    biblioteca_t *b = bibperf_lee("acero");
    ASSERT_NE(b, nullptr);
    // Cancelling the manager does not undo the export, and the export does not alter the source
    // library.
    EXPECT_EQ(resumen(b->series), std::vector<std::string>{"IPE(0): IPE100"});   // the manager was cancelled
    bibperf_libera(b);
}

TEST_F(Bibliotecas, CabeceraNuevaRechazaNombresNoValidosYVacios)
{
    // Text 123 answers a base name with a space, 124 a name already taken by "fija" in other
    // letters, and 125 an empty name or description.
    struct Caso {
        const char *base, *nombre, *descripcion;
        uint16_t aviso;
    } casos[] = {{"mal nombre", "N", "D", 123}, {"FIJA", "N", "D", 124}, {"buena", "", "D", 125},
                 {"buena", "N", "", 125}};
    for (const Caso &c : casos) {
        // Without this, a box from an earlier case would satisfy the check; the last two cases
        // both expect 125.
        series_cajas.clear();
        teclea({{IT_DGEDBIB_FICHERO, c.base}, {IT_DGEDBIB_NOMBRE, c.nombre}, {IT_DGEDBIB_DESCRIPCION, c.descripcion}});
        termina(1);
        // The refused accept leaves the dialog open, so a cancel is needed to end it. The caller's
        // strings then stay empty although values were typed.
        termina(0);
        char *base = cad_duplica(""), *nombre = cad_duplica(""), *desc = cad_duplica("");
        BOOL si = CIERTO;
        con_pasos([&] { dgedbib_edita_biblioteca(&base, &nombre, &desc, DGEDBIB_NUEVA, &si); });
        EXPECT_FALSE(si) << c.base;
        EXPECT_TRUE(mostrado(catalogo(c.aviso))) << c.base;
        EXPECT_STREQ(base, "") << c.base;
        cad_libera(base);
        cad_libera(nombre);
        cad_libera(desc);
    }
    // a long description shown cut and left as shown keeps its whole text
    const std::string larga(80, 'd');
    // The description is not typed at all, so all 80 letters must come back even if the field
    // shows fewer.
    teclea({{IT_DGEDBIB_NOMBRE, "Otro nombre"}});
    termina(1);
    char *base = cad_duplica("acero"), *nombre = cad_duplica("Acero"), *desc = cad_duplica(larga.c_str());
    BOOL si = FALSO;
    // The strings go in by address so that the dialog can replace them; whatever they point to
    // afterwards is freed here.
    con_pasos([&] { dgedbib_edita_biblioteca(&base, &nombre, &desc, DGEDBIB_EDITAR, &si); });
    EXPECT_TRUE(si);
    EXPECT_STREQ(nombre, "Otro nombre");
    EXPECT_EQ(std::string(desc), larga);
    cad_libera(base);
    cad_libera(nombre);
    cad_libera(desc);
}

}  // namespace

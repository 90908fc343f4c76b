// Tests of the resource sets and records: the lookup order, aliases, long
// bodies, the set limit, damaged records, long paths, the cell grid, the
// hot keys of item texts and the parsed records.
#include <filesystem>
#include <fstream>

#include "prueba_dialogo.h"

namespace {

// Exercises the reading of resource sets, from finding a record in the language or base file up to
// the dialogs, menus, icons and string lists built from it. The fixture writes the PRUEBA set and
// its catalogs into the test drive, and single cases add sets compiled from source or put together
// byte by byte. A read by path opens what it needs and closes it again, whereas sets opened
// explicitly stay until they are closed, so the cases check the number of open sets at the end. B
// makes a string from a literal with its embedded zeros, leaving out only the final terminator.
#define B(lit) std::string(lit, sizeof(lit) - 1)

// Builds the 8-byte header of a record: four 16-bit fields, low byte first, for kind, identifier,
// count and body length. For example, cab(2, 5, 3, 5) gives 02 00 05 00 03 00 05 00. Nothing
// checks that the body appended afterwards agrees with it, which is what the damaged records rely
// on.
static std::string cab(int tipo, int id, int num, int lon)
{
    std::string r;
    for (int v : {tipo, id, num, lon}) {
        r += static_cast<char>(v & 0xFF);
        r += static_cast<char>((v >> 8) & 0xFF);
    }
    return r;
}

// Gives each test a base file, a file for language 3 only, and catalogs for languages 3 and 1.
// Language 1 therefore falls back to the base file while still having texts of its own.
class Recursos : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        for (const char *f : {"PRUEBA.r00", "PRUEBA.r03"}) {
            std::ifstream i(std::string(VELK_RECURSOS_PRUEBA) + "/" + f, std::ios::binary);
            bytes(f, std::string(std::istreambuf_iterator<char>(i), std::istreambuf_iterator<char>()));
        }
        // Only texts 12 and 13 matter. The empty ones before them put those two at the indices
        // that tokens such as #12# name.
        std::vector<std::string> t(14, "");
        t[12] = "Doce";
        t[13] = "Trece";
        catalogo("PRUEBA", 3, t);
        catalogo("PRUEBA", 1, t);
        catalogo("OTRO", 1, {"otro"});
    }
    // Reads one string and releases the list, copying the text first because it belongs to the
    // list. A missing record gives "(nada)" and an index past the end "(fuera)", so either one
    // shows up in a failed comparison.
    std::string cadena(const char *path, int16_t id, int16_t idioma, uint16_t i = 0)
    {
        qstrs s = res_LeeCadenas(path, id, idioma);
        if (s == nullptr) return "(nada)";
        std::string r = i < res_NumCadenas(s) ? res_GetCadena(s, i) : "(fuera)";
        res_LiberaCadenas(s);
        return r;
    }
};

TEST_F(Recursos, OrdenDeBusqueda)
{
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 1, 3), "idioma tres uno");   // language file first
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 2, 3), "solo en la base");   // then the base file
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 1, 1), "base uno");          // language 1 has no file of its own
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA.r00", 1, -1), "base uno");     // one file named as given
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 3, 3), "Doce y Trece");      // tokens in the set's catalog
    EXPECT_EQ(res_NumRecursos(), 0);
    EXPECT_EQ(res_GetIdiomaDefecto(), 3);   // the last positive language read
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << prueba_cajas();
}

TEST_F(Recursos, AliasDeUnConjuntoAbierto)
{
    ASSERT_EQ(res_AbreRecursos("/usr/VELK/PRUEBA", 3), 0);
    // With the files gone from the disk, only the files already open can answer.
    std::filesystem::remove(unidad.en("usr/VELK/PRUEBA.r00"));
    // Removing files that are still open relies on the platform keeping their contents readable
    // through the open handles.
    std::filesystem::remove(unidad.en("usr/VELK/PRUEBA.r03"));
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 1, 3), "idioma tres uno");
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 2, 3), "solo en la base");
    // The reads through the open set have given back whatever they took, and only the set opened
    // by the test is left.
    EXPECT_EQ(res_NumRecursos(), 1);
    EXPECT_EQ(res_Recurso(0)->tipo, 0);
    res_CierraRecursos();
    EXPECT_EQ(res_NumRecursos(), 0);
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << prueba_cajas();
}

TEST_F(Recursos, CuerpoDeCuarentaMilBytesSeSalta)
{
    std::string largo = "STRING 1\n";
    // Each string takes 999 letters and a terminator, so 40 of them make 40000 bytes. That is over
    // 32767: a length read as signed 16-bit would be -25536, and the skip to STRING 2 would go
    // backwards.
    for (int i = 0; i < 40; i++) largo += "\"" + std::string(999, 'a' + i % 26) + "\"\n";
    largo += "FIN\nSTRING 2\n\"detras\"\nFIN\n";
    recursos("LARGO.r00", largo);
    catalogo("LARGO", 1, {});
    std::string f = UnidadPrueba::lee(unidad.en("usr/VELK/LARGO.r00"));
    EXPECT_EQ(static_cast<uint8_t>(f[6]) | (static_cast<uint8_t>(f[7]) << 8), 40000);
    EXPECT_EQ(cadena("/usr/VELK/LARGO", 2, 1), "detras");
    // The last string checks that the long body is read whole: 39 % 26 is 13, and 'a' + 13 is 'n'.
    EXPECT_EQ(cadena("/usr/VELK/LARGO", 1, 1, 39), std::string(999, 'n'));
}

TEST_F(Recursos, QuintoConjuntoRechazado)
{
    res_AbreRecursos("/usr/VELK/PRUEBA", 3);
    res_AbreRecursos("/usr/VELK/PRUEBA", 1);
    res_AbreRecursos("/usr/VELK/PRUEBA.r00", -1);
    res_AbreRecursos("/usr/VELK/PRUEBA.r03", -1);
    ASSERT_EQ(res_NumRecursos(), 4);
    // The same set and language are already open in the first slot, but even such a read needs a
    // slot of its own, so with four taken it fails and returns nothing.
    auto cajas = prueba_informes([&] { EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 1, 3), "(nada)"); });
    ASSERT_FALSE(cajas.empty());
    EXPECT_THAT(cajas[0], Informe("s_sfr.numFRes<MAX_FRES"));
    EXPECT_EQ(res_NumRecursos(), 4);
    // Each call closes one set, so four are needed to leave the table empty for the next test.
    for (int i = 0; i < 4; i++) res_CierraRecursos();
    EXPECT_EQ(res_NumRecursos(), 0);
}

TEST_F(Recursos, RutasLargasRechazadasSinCortar)
{
    // The two names meet different limits. The first path has 260 characters and fails while it is
    // being built; the second has 120, gets past that step and is stopped by the limit on the
    // stored name. Neither is shortened, since a cut name could open another file.
    std::string larga = "/usr/VELK/" + std::string(250, 'A');
    std::string nombre_largo = "/usr/VELK/" + std::string(110, 'B');
    auto cajas = prueba_informes([&] {
        EXPECT_EQ(res_AbreRecursos(larga.c_str(), 1), -1);
        EXPECT_EQ(res_AbreRecursos(nombre_largo.c_str(), 1), -1);
    });
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_THAT(cajas[0], Informe("result >= 0"));
    EXPECT_THAT(cajas[1], Informe("largo_nombre < RES_TAM_NOMBRE"));
    EXPECT_EQ(res_NumRecursos(), 0);
}

TEST_F(Recursos, LecturaSinConjuntosDejaElCatalogoAnterior)
{
    // The read needs PRUEBA's catalog for its tokens, but the one chosen by the program must be
    // current again afterwards.
    msg_selecciona_catalogo("/usr/VELK/OTRO", 1);
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 1, 1), "base uno");
    // The name is a string handed over to the caller, who releases it with cad_libera.
    char *actual = msg_nombre_catalogo_actual();
    ASSERT_NE(actual, nullptr);
    EXPECT_STREQ(actual, "/usr/VELK/OTRO");
    cad_libera(actual);
}

// A damaged record stops the program with a read error naming file, kind and number.
TEST_F(Recursos, RegistrosDanyadosParanElPrograma)
{
    // The first byte of each file is the kind, from which the loop picks the reader. In "cuenta"
    // the header promises three strings and the five bytes hold two. In "salto" record 9 claims
    // 400 bytes but has 2, so the search for record 5 already fails while skipping it.
    struct {
        const char *que;
        // In the dialog record the literal is split after \x05 because a hexadecimal escape takes
        // all the hex digits that follow, and would swallow "abc".
        std::string fichero;
    } casos[] = {
        {"cuenta", cab(2, 5, 3, 5) + B("ab\0c\0")},                        // three strings in a body of two
        {"terminador", cab(2, 5, 1, 3) + B("abc")},                        // text without its terminator
        {"fuera", cab(2, 5, 1, 40) + B("ab\0")},                           // body past the end of the file
        {"salto", cab(2, 9, 1, 400) + B("x\0") + cab(2, 5, 1, 3) + B("ab\0")},   // a skipped body past the end
        {"dialogo", cab(1, 5, 2, 12) + B("T\0\0\0\x05" "abc\0\x01\x02\x01\x00")},  // second item missing
        {"icono", cab(3, 5, 16, 8) + B("\0\0\0\0\0\0\0\0")},                // 16 rows of 2 bytes in 8
    };
    for (const auto &c : casos) {
        bytes("ROTO.r00", c.fichero);
        catalogo("ROTO", 1, {});
        int tipo = static_cast<uint8_t>(c.fichero[0]);
        // Every box is answered with Ignore and the program must still end with code 4; a reader
        // that returned would reach exit(0). The pattern is matched against the error output and
        // accepts STRING 9 too, because in "salto" the damaged record is the skipped one.
        EXPECT_EXIT(
            {
                prueba_omite(20);
                if (tipo == 2) res_LeeCadenas("/usr/VELK/ROTO", 5, 1);
                else if (tipo == 1) res_LeeDialogo("/usr/VELK/ROTO", 5, 1);
                else res_LeeIcono("/usr/VELK/ROTO", 5, 1);
                exit(0);
            },
            ::testing::ExitedWithCode(4), tipo == 2 ? "STRING [59]" : tipo == 1 ? "DIALOGO 5" : "ICONO 5")
            << c.que;
    }
}

TEST_F(Recursos, ColoresDeLosRecursos)
{
    // Stored colours 0 and 7 change places and only the low four bits count: 20 & 15 is 4 and -1 &
    // 15 is 15.
    struct { int guardado, color; } casos[] = {{0, 7}, {7, 0}, {3, 3}, {20, 4}, {-1, 15}, {15, 15}};
    for (auto c : casos) EXPECT_EQ(res_ColorRecurso(c.guardado), c.color) << c.guardado;
}

TEST_F(Recursos, RejillaDeCeldas)
{
    // A cell is 8 pixels wide and a row 28 high after a margin of 8, so row 2, column 5 starts at
    // 8 + 5 x 8 = 48 and 8 + 2 x 28 = 64. On the small screen the same cell starts at 6 + 40 = 46
    // and 6 + 50 = 56. An icon of no cells comes out with its bottom 4 above its top, so its size
    // must come from elsewhere.
    struct {
        int alto_pantalla;
        int tipo, fila, columna, alto, ancho;
        rect16_t r;
    } casos[] = {
        {768, 3, 2, 5, 1, 10, {48, 64, 152, 88}},   // check box: (10 + 2) x 8 + 8 wide, 28 - 4 high
        {480, 3, 2, 5, 1, 10, {46, 56, 148, 78}},   // small screen: margin 6, rows of 25
        {768, 10, 0, 0, 2, 2, {8, 8, 32, 88}},      // a list is at least 3 x 3 cells
        {768, 0, 1, 1, 5, 4, {16, 36, 56, 60}},     // buttons are one row high
        {768, 5, 0, 0, 2, 3, {8, 8, 32, 60}},       // static text: no extra width
        {768, 7, 1, 2, 0, 0, {24, 36, 24, 32}},     // icon: only the corner counts
    };
    for (const auto &c : casos) {
        // Margin and row height are chosen from the screen height at the time of the call, so the
        // screen is set before each conversion.
        plat_pantalla_configura(1024, c.alto_pantalla, 32);
        rect16_t r = {0, 0, 0, 0};
        res_CeldaARect(&r, static_cast<int16_t>(c.tipo), static_cast<int16_t>(c.fila), static_cast<int16_t>(c.columna),
                       static_cast<int16_t>(c.alto), static_cast<int16_t>(c.ancho));
        EXPECT_EQ(std::vector<int>({r.left, r.top, r.right, r.bottom}),
                  std::vector<int>({c.r.left, c.r.top, c.r.right, c.r.bottom}))
            << "tipo " << c.tipo << " pantalla " << c.alto_pantalla;
    }
    plat_pantalla_configura(1024, 768, 32);
    rect16_t v = {0, 0, 0, 0}, h = {0, 0, 0, 0};
    // The direction of a scroll bar follows from its cells: 5 x 1 stands and 1 x 20 lies. Its
    // thickness is the system's, and only its length comes from the grid.
    res_CeldaARect(&v, _BarraScroll, 0, 0, 5, 1);
    res_CeldaARect(&h, _BarraScroll, 0, 0, 1, 20);
    EXPECT_EQ(v.right - v.left, plat_metrica_sistema(PLAT_SM_CXVSCROLL));
    EXPECT_EQ(v.bottom - v.top, 5 * 28 - 4);
    EXPECT_EQ(h.bottom - h.top, plat_metrica_sistema(PLAT_SM_CYHSCROLL));
    EXPECT_EQ(h.right - h.left, 160);
    // back from a rectangle to its cell
    struct item_t it = {};
    it.tipo = _CajaChequeo;
    it.ritem = {48, 64, 152, 88};
    int16_t f, co, al, an;
    // The way back is not an exact inverse. The check box laid out with 10 columns is 104 pixels
    // wide and returns (104 - 8) / 8 = 12, because the two columns added for the box are not taken
    // off.
    res_RectACelda(&it, &f, &co, &al, &an);
    EXPECT_EQ(std::vector<int>({f, co, al, an}), std::vector<int>({2, 5, 1, 12}));
}

TEST_F(Recursos, DialogoLeidoConSusTeclas)
{
    qdlog d = res_LeeDialogo("/usr/VELK/PRUEBA", 10, 3);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->id, 10);
    EXPECT_STREQ(d->titulo, "Titulo Doce");
    // Both flags are masked together, so this also checks that the raw flag is clear.
    EXPECT_EQ(d->flags & (DLOG_FUENTE_GRANDE | DLOG_CRUDO), DLOG_FUENTE_GRANDE);
    EXPECT_EQ(d->colortit, 7);
    EXPECT_EQ(d->colfondo, 0);
    qitem ok = dlg_GetItem(d, 0);
    EXPECT_STREQ(ok->text, "Aceptar");
    // For a button, datos holds the code of its hot key and not a pointer. The letter is the one
    // after the underscore, which is removed from the text. Here it is the first one, so position
    // 0 has to count as a hot key and not as none.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(ok->datos), bk_CodigoTeclaAlt('A'));   // letter at position 0
    rect16_t celda;
    res_CeldaARect(&celda, _BotonOK, 2, 1, 1, 8);
    // The record has "_Aceptar", 8 characters with the mark; without it the text needs 7.
    EXPECT_EQ(ok->ritem.right, celda.right - d_FONTX());                          // one column narrower
    EXPECT_EQ(d->OKBoton, ok);
    EXPECT_EQ(d->CancelBoton, dlg_GetItem(d, 1));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(dlg_GetItem(d, 1)->datos), DLG_MNEMONICO_NINGUNO);
    EXPECT_EQ(dlg_GetItem(d, 1)->color, 3);
    qitem ver = dlg_GetItem(d, 2);
    EXPECT_STREQ(ver->text, "Ver");
    EXPECT_EQ(ver->ritem.right - ver->ritem.left, 10 * 8 + 8);                  // the prefix keeps the width
    EXPECT_EQ(reinterpret_cast<uintptr_t>(ver->datos), static_cast<uintptr_t>(bk_CodigoTeclaAlt('V')));
    // function keys: <Shift+F5> and [x]<F3> only
    ASSERT_NE(d->hAccTable, nullptr);
    plat_acelerador_t a[4];
    // The buffer has room for four, so an unwanted extra key would change the count instead of
    // going unnoticed.
    ASSERT_EQ(plat_aceleradores_lee(d->hAccTable, a, 4), 2);
    EXPECT_EQ(a[0].vk, PLAT_VK_F1 + 4);
    EXPECT_EQ(a[0].modificadores, PLAT_FACC_MAYUS);
    // The command of a function key is the item's identifier plus DLG_ID_BASE, which is how the
    // key leads back to item 3.
    EXPECT_EQ(a[0].orden, 3 + DLG_ID_BASE);
    EXPECT_EQ(a[1].vk, PLAT_VK_F1 + 2);
    EXPECT_EQ(a[1].modificadores, 0);
    EXPECT_STREQ(dlg_GetItem(d, 7)->text, "Doce");
    qitem lista = dlg_GetItem(d, 8);
    ASSERT_NE(lista->datos, nullptr);
    EXPECT_EQ(static_cast<lista_celdas_t *>(lista->datos)->ncols, 1);
    EXPECT_NE(lista->hWControl, nullptr);
    qitem vert = dlg_GetItem(d, 9), hor = dlg_GetItem(d, 10);
    EXPECT_TRUE(plat_ventana_estilo(vert->hWControl) & 1);   // vertical bar
    EXPECT_FALSE(plat_ventana_estilo(hor->hWControl) & 1);
    qitem icono = dlg_GetItem(d, 11);
    ASSERT_NE(icono->datos, nullptr);
    EXPECT_EQ(static_cast<qicon>(icono->datos)->npix, 16);
    EXPECT_EQ(icono->ritem.right - icono->ritem.left, 16);
    EXPECT_EQ(icono->color, 9);
    EXPECT_EQ(res_NumRecursos(), 0);
    dlg_LiberaDlog(d);
    EXPECT_EQ(plat_caja_num_mostradas(), 0) << prueba_cajas();
}

TEST_F(Recursos, LecturaCrudaYOtrasClases)
{
    // A raw read keeps the record as written: tokens are not replaced, the underscore stays in the
    // text, and neither the dialog nor its items get a window.
    qdlog d = static_cast<qdlog>(res_LeeRecurso("/usr/VELK/PRUEBA", rs_DIALOGO_RAW, 10, 3));
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->titulo, "Titulo #12#");
    EXPECT_EQ(d->flags & DLOG_CRUDO, DLOG_CRUDO);
    EXPECT_EQ(d->hdlg, nullptr);
    EXPECT_STREQ(dlg_GetItem(d, 0)->text, "_Aceptar");
    EXPECT_EQ(dlg_GetItem(d, 0)->hWControl, nullptr);
    dlg_LiberaDlog(d);

    // A record with no strings is still found: the list exists with a count of 0 and a null array.
    // Only a null list means that nothing was read, so callers must look at the count before using
    // strs.
    qstrs vacia = res_LeeCadenas("/usr/VELK/PRUEBA", 4, 3);
    ASSERT_NE(vacia, nullptr);
    EXPECT_EQ(res_NumCadenas(vacia), 0);
    EXPECT_EQ(vacia->strs, nullptr);
    res_LiberaCadenas(vacia);

    menu_t *m = res_LeeMenu("/usr/VELK/PRUEBA", 20, 3);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->nitems, 2);
    EXPECT_EQ(std::vector<int>(m->colores, m->colores + 4), std::vector<int>({7, 0, 1, 15}));
    // Menu texts go through the catalog as well, and this one is text 12.
    EXPECT_STREQ(m->mdef[1].texto, "Doce");
    EXPECT_EQ(m->mdef[0].valor2, 20);
    EXPECT_EQ(m->mdef[1].valor1, -1);
    mnu_LiberaMenu(m);
}

}   // namespace

namespace {

TEST_F(Recursos, TextoDeTeclaDeFuncionLargoNoDaTecla)
{
    qdlog d = dlg_CreaDlog(0, 0, 0, 0, "T", 7, 0);
    // teclas is the number of keys each text should add. The first text still gives a key despite
    // the letters after F9, F0 is below the first function key, and a colour prefix such as [4]
    // before the bracket does not hide the key.
    struct { const char *texto; int teclas; } casos[] = {
        {"<Ctrl+Shift+Alt+F9xy>A", 1},    // 19 characters between the brackets
        {"<Ctrl+Shift+Alt+F9xyz>B", 0},   // 20: over the key buffer, no key
        {"<F0>C", 0},
        {"[4]<Ctl+F10>D", 1},
    };
    int total = 0;
    int16_t id = 0;
    for (auto c : casos) {
        qitem it = dlg_NuevoItem(d, nullptr, id++, 8, 8, 0, 0, 1, c.texto, 7, _BotonTecla, nullptr, nullptr);
        i_TeclaFuncion(d, it);
        total += c.teclas;
        // The table does not exist until the first key is added, so a null handle counts as zero.
        // With a null buffer the call only returns the number of entries.
        int n = d->hAccTable != nullptr ? plat_aceleradores_lee(d->hAccTable, nullptr, 0) : 0;
        EXPECT_EQ(n, total) << c.texto;
    }
    plat_acelerador_t a[2];
    plat_aceleradores_lee(d->hAccTable, a, 2);
    EXPECT_EQ(a[0].modificadores, PLAT_FACC_CONTROL | PLAT_FACC_MAYUS | PLAT_FACC_ALT);
    EXPECT_EQ(a[1].vk, PLAT_VK_F1 + 9);
    dlg_LiberaDlog(d);
}

}   // namespace

namespace {

TEST_F(Recursos, CambioDeIdiomaYConjuntoDeSoloCatalogo)
{
    // PRUEBA has no file for language 5, so one is written with its catalog before switching to
    // it.
    recursos("PRUEBA.r05", "STRING 1\n\"cinco\"\nFIN\n");
    catalogo("PRUEBA", 5, {});
    ASSERT_EQ(res_AbreRecursos("/usr/VELK/PRUEBA", 3), 0);
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 1, 3), "idioma tres uno");
    // With a single set open, index -1 reaches that set, and the change also moves the default
    // language.
    res_CambiaIdioma(-1, 5);
    EXPECT_EQ(res_Recurso(0)->idioma, 5);
    EXPECT_EQ(res_GetIdiomaDefecto(), 5);
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 1, 5), "cinco");
    res_CambiaIdioma(4, 3);   // an index of 4 or more is ignored
    EXPECT_EQ(res_Recurso(0)->idioma, 5);
    // Here the index is valid and the file is what fails. The set must keep its old language file
    // open and usable, as the read below shows.
    auto cajas = prueba_informes([] { res_CambiaIdioma(0, 2); });   // no language file 2
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("pFRes->hfIdioma != NULL"));
    EXPECT_EQ(res_Recurso(0)->idioma, 5);   // the set keeps its language
    EXPECT_EQ(cadena("/usr/VELK/PRUEBA", 1, 5), "cinco");
    res_CierraRecursos();

    // a catalog-only set opens no file and makes its catalog current
    res_InicRecursosCatalogo("/usr/VELK/OTRO", 1);
    ASSERT_EQ(res_NumRecursos(), 1);
    EXPECT_EQ(res_Recurso(0)->tipo, 1);
    // With no base file, this kind of set has a null handle, and closing it must cope with that.
    EXPECT_EQ(res_Recurso(0)->hfBase, nullptr);
    char *actual = msg_nombre_catalogo_actual();
    ASSERT_NE(actual, nullptr);
    EXPECT_NE(std::string(actual).find("/usr/VELK/OTRO"), std::string::npos);
    cad_libera(actual);
    res_CierraRecursos();
    EXPECT_EQ(res_NumRecursos(), 0);
}

}   // namespace

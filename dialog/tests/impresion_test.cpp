// Print jobs on text files and on the virtual printer: the page model as a
// table of cases, line ends, margins and indentation, the date, compressed
// listings, box characters drawn as strokes at known pixels of the page
// image, and failures (a full device, a stream that cannot be written,
// StartDoc, StartPage and EndPage refused) as a table; chapter formats
// printed with their numbering.
#include <cstdio>
#include <ctime>
#include <functional>

#include "dlginfo.h"
#include "formato.h"
#include "impresio.h"
#include "progreso.h"
#include "recurgen.h"
#include "wedittxt.h"
#include "plat_impresora.h"
#include "plat_png.h"
#include "plat_unidad.h"
#include "velkftxt.h"
#include "velkstr.h"
#include "prueba_dialogo.h"

namespace {

// 100 dots per inch on a page of 100 x 80 mm: small pages, quick images.
const char *const PERFIL =
    "[windows]\r\n"
    "device=Laser,VIRTUAL,LPT1:\r\n"
    "[devices]\r\n"
    "Laser=VIRTUAL,LPT1:,100,100,80\r\n";

// Error boxes shown during a test: their texts, each box closed at once.
static std::vector<std::string> s_cajas;
// Observer that SetUp installs for dialogs: it keeps the text of item 1 and ends the dialog with
// result 1. A null text is stored as "", so the size of s_cajas still equals the number of boxes
// shown.
static int16_t cierra_caja(qdlog d, qevt)
{
    const char *t = di_TextoDeItem(dlg_GetItem(d, 1));
    s_cajas.push_back(t != nullptr ? t : "");
    dlg_TerminaDlog(1);
    return 0;
}

// Fixture for jobs on text files. Impresora derives from it and adds the printer profile, so tests
// that need a device context must use that class.
class Impresion : public PruebaDialogo {
protected:
    std::filesystem::path perfil() const { return unidad.raiz() / "impresoras.ini"; }
    // The base fixture goes first because perfil() needs its unidad. VELK_IMPRESORAS only names
    // the profile here; the file itself is written by pon_perfil(), which this class does not
    // call. im_Reinicia comes after the variable is set, so each test starts with no job state
    // from the one before.
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        res_InicRecursos(ENTORNO_RECURSOS, 1);   // the boxes of a job's failures are ENTORNO's
        unidad.pon("VELK_IMPRESORAS", perfil().string());
        im_Reinicia();
        s_cajas.clear();
        di_PonObservador(cierra_caja, nullptr);
    }
    // The observer goes first and the base fixture last, the reverse of SetUp, so the print state
    // is reset while unidad is still in place.
    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        im_Reinicia();
        vimpr_termina();
        PruebaDialogo::TearDown();
    }
    void pon_perfil() const { UnidadPrueba::escribe(perfil(), PERFIL); }

    // A file output on a suite path, and its content once the job is over.
    vimpr_salida_t *fichero(const char *nombre = "\\LISTA.TXT")
    {
        vimpr_datos_t d;
        return vimpr_abre_salida(nombre, &d);
    }
    // Reads the file back, so the job must be over. After im_FinImpresion(nullptr) the tests read
    // at once; after im_FinImpresion(s) the output is still open and the test calls
    // vimpr_cierra_salida itself.
    std::string contenido(const char *nombre = "LISTA.TXT") const { return UnidadPrueba::lee(unidad.en(nombre)); }
};

static int s_cabeceras = 0;
// Returns 1, since the counter is positive after the increment. The counter lets the table check
// that a header runs once per page break.
static int16_t cabecera(void *) { return static_cast<int16_t>(++s_cabeceras > 0); }
static int16_t cabecera_falla(void *) { return 0; }

/* ---------------------------------------------------------------- the page model on a file */

TEST_F(Impresion, TrabajoVacioEscribeUnRetornoDeCarro)
{
    // Nothing is reserved, so the file gets a lone carriage return and no form feed.
    vimpr_salida_t *s = fichero();
    ASSERT_TRUE(im_ComienzaImpresion(s, nullptr, nullptr));
    EXPECT_TRUE(im_HayTrabajo());
    EXPECT_TRUE(im_FinImpresion(nullptr));
    EXPECT_FALSE(im_HayTrabajo());
    EXPECT_EQ(contenido(), "\r");
}

// With 6 of 10 lines used, a block of 4 fits exactly and stays on page 0. A block of 5 does not
// fit in the 4 left, so the page breaks and the header runs once. A block of 11 can never fit in
// 10 lines, so it is refused with no break.
TEST_F(Impresion, ReservasYSaltosDePagina)
{
    // 10 lines a page, no top or bottom margin: 10 usable lines.
    struct {
        const char *caso;
        int32_t antes;        // lines reserved one by one first
        int32_t nLineas, nBloque;
        BOOL conservar;
        BOOL resultado, saltado;
        int32_t paginas;      // im_NumeroPagina afterwards
        int cabeceras;
    } casos[] = {
        {"cabe justo", 6, 4, 4, CIERTO, CIERTO, FALSO, 0, 0},
        {"3 en bloque de 5 con 4 libres, conservando", 6, 3, 5, CIERTO, CIERTO, CIERTO, 1, 1},
        {"3 en bloque de 5 con 4 libres, sin conservar", 6, 3, 5, FALSO, CIERTO, CIERTO, 1, 1},
        {"bloque mayor que la pagina", 0, 1, 11, CIERTO, FALSO, FALSO, 0, 0},
    };
    for (auto c : casos) {
        SCOPED_TRACE(c.caso);
        s_cabeceras = 0;
        vimpr_salida_t *s = fichero();
        vimpr_datos_t d = {10, 80, 0, 0, 0, 0};
        ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
        EXPECT_EQ(im_LineasPagina(), 10);
        for (int32_t i = 0; i < c.antes; i++) ASSERT_TRUE(ima_aimprimir(nullptr, 1, 1, cabecera, nullptr, nullptr, CIERTO));
        // 2 is neither CIERTO nor FALSO, so the check below fails if the call leaves the flag
        // unwritten.
        BOOL saltado = 2;
        EXPECT_EQ(ima_aimprimir(nullptr, c.nLineas, c.nBloque, cabecera, nullptr, &saltado, static_cast<BYTE>(c.conservar)),
                  c.resultado);
        if (c.resultado) {
            EXPECT_EQ(saltado, c.saltado);
        }
        EXPECT_EQ(im_NumeroPagina(), c.paginas);
        EXPECT_EQ(s_cabeceras, c.cabeceras);
        if (c.saltado) {
            // the lines kept on the new page decide where the next break comes
            const int32_t libres = 10 - (c.conservar ? c.nLineas : 0);
            // When the 3 lines are kept on the new page, 7 more fit and the 8th opens page 2. When
            // they are not kept, all 10 are free and the 11th opens it.
            for (int32_t i = 0; i < libres; i++) ASSERT_TRUE(ima_aimprimir(nullptr, 1, 1, nullptr, nullptr, nullptr, CIERTO));
            EXPECT_EQ(im_NumeroPagina(), 1);
            ASSERT_TRUE(ima_aimprimir(nullptr, 1, 1, nullptr, nullptr, nullptr, CIERTO));
            EXPECT_EQ(im_NumeroPagina(), 2);
        }
        // One refused reservation fails the whole job, so the end repeats the result of that call.
        EXPECT_EQ(im_FinImpresion(nullptr), c.resultado);
        // later calls of a failed job do nothing
        if (!c.resultado) {
            // A failed job leaves the file empty, without even the carriage return that an empty
            // but successful job writes.
            EXPECT_EQ(contenido(), "");
        }
    }
}

// The first three reservations fill the page and succeed with the same failing header, which shows
// that it is called at a page break and not at the start. The fourth breaks the page, the header
// returns 0, and from then on printing and the end of the job fail too.
TEST_F(Impresion, CabeceraQueFallaDetieneElTrabajo)
{
    vimpr_salida_t *s = fichero();
    vimpr_datos_t d = {3, 80, 0, 0, 0, 0};
    ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
    for (int i = 0; i < 3; i++) ASSERT_TRUE(ima_aimprimir(nullptr, 1, 1, cabecera_falla, nullptr, nullptr, CIERTO));
    EXPECT_FALSE(ima_aimprimir(nullptr, 1, 1, cabecera_falla, nullptr, nullptr, CIERTO));
    EXPECT_FALSE(im_Imprime("prueba", nullptr, "x\n"));
    EXPECT_FALSE(im_FinImpresion(nullptr));
}

// Checks that blank lines asked for at the foot of a page do not spill over to the top of the next
// one.
TEST_F(Impresion, LineasEnBlancoSeDetienenEnElSalto)
{
    vimpr_salida_t *s = fichero();
    vimpr_datos_t d = {5, 80, 0, 0, 0, 0};
    ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
    ASSERT_TRUE(ima_aimprimir(nullptr, 2, 2, nullptr, nullptr, nullptr, CIERTO));
    ASSERT_TRUE(im_Imprime("prueba", nullptr, "a\n"));
    ASSERT_TRUE(im_Imprime("prueba", nullptr, "b\n"));
    // 3 lines left; each blank needs a block of 2: two fit, the third breaks
    // and is not printed at the top of the new page, where its line stays kept
    EXPECT_TRUE(im_LineasBlanco(nullptr, 5, nullptr, nullptr, FALSO));
    EXPECT_EQ(im_NumeroPagina(), 1);
    EXPECT_TRUE(im_FinImpresion(nullptr));
    // After a and b come the two blanks that fit. The first "\r\f" closes page one at the break,
    // and the second closes the new page, which has a line kept but no text.
    EXPECT_EQ(contenido(), "a\r\nb\r\n\r\n\r\n\r\f\r\f");
}

// The output passed to im_Imprime decides the line end: with the file given "\n" stays as it is,
// with nullptr it becomes CR LF. Two lines are reserved and three printed, as im_Imprime does not
// hold the text to the reservation.
TEST_F(Impresion, FinDeLineaEnFicheroDadoYEnLaSalidaDelTrabajo)
{
    vimpr_salida_t *s = fichero();
    ASSERT_TRUE(im_ComienzaImpresion(s, nullptr, nullptr));   // defaults: one line of top margin
    ASSERT_TRUE(ima_aimprimir(nullptr, 2, 2, nullptr, nullptr, nullptr, CIERTO));
    EXPECT_TRUE(im_Imprime("prueba", s, "abc\n"));         // the file given: unchanged
    EXPECT_TRUE(im_Imprime("prueba", nullptr, "def\n"));   // the job's output: CR LF
    EXPECT_TRUE(im_Imprime("prueba", nullptr, "ghi\r\n")); // already CR LF
    EXPECT_TRUE(im_FinImpresion(s));
    vimpr_cierra_salida(s);
    // The leading "\n" is the line of top margin.
    EXPECT_EQ(contenido(), "\nabc\ndef\r\nghi\r\n\r\f");
}

// The left space is width times level plus the left margin: 3 * 2 + 1 = 7 blanks, and 4 * 0 + 0 =
// none. It is written again after each line end, which is why 7 blanks also stand before the final
// "\r\f". Compressed type gives the same bytes in a file.
TEST_F(Impresion, MargenIzquierdoYSangria)
{
    struct {
        int16_t ancho, nivel;
        uint16_t margenIzq;
        BOOL comprimido;
        const char *esperado;
    } casos[] = {
        {4, 0, 0, FALSO, "x\r\ny\r\n\r\f"},
        {3, 2, 1, FALSO, "       x\r\n       y\r\n       \r\f"},
        {3, 2, 1, CIERTO, "       x\r\n       y\r\n       \r\f"},
    };
    for (auto c : casos) {
        vimpr_salida_t *s = fichero();
        vimpr_datos_t d = {66, 80, 0, 0, c.margenIzq, 0};
        im_PonSangria(c.ancho, c.nivel);
        ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
        if (c.comprimido) {
            ASSERT_TRUE(im_Comprime(nullptr));
            EXPECT_TRUE(im_EsComprimido());
        }
        ASSERT_TRUE(ima_aimprimir(nullptr, 2, 2, nullptr, nullptr, nullptr, CIERTO));
        EXPECT_TRUE(im_Imprime("prueba", nullptr, "x\n"));
        EXPECT_TRUE(im_Imprime("prueba", nullptr, "y\n"));
        EXPECT_EQ(im_EsComprimido(), c.comprimido);   // the margin keeps normal pitch and gives it back
        EXPECT_TRUE(im_FinImpresion(nullptr));
        EXPECT_EQ(contenido(), c.esperado) << c.ancho << " " << c.nivel << " " << c.margenIzq;
        int16_t a = 0, n = 0;
        im_GetSangria(&a, &n);
        EXPECT_EQ(a, c.ancho);   // the indentation outlives the job
        EXPECT_EQ(n, c.nivel);
    }
}

// Stopping takes several calls because each im_Imprime polls for events: one enables the button,
// the next takes the click, and the one after asks the question. A stop then acts like any other
// failure, and reservations, printing and the end all return false.
TEST_F(Impresion, ElUsuarioDetieneElTrabajo)
{
    vimpr_salida_t *s = fichero();
    // A null pointer ends the list of values.
    const char *valores[] = {"Listado de vigas", "Planta 1", nullptr};
    ASSERT_TRUE(im_ComienzaImpresion(s, nullptr, valores));
    progreso_t *p = im_Progreso();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(ima_aimprimir(nullptr, 1, 1, nullptr, nullptr, nullptr, CIERTO));
    ASSERT_TRUE(im_Imprime("prueba", nullptr, "uno\n"));   // the first poll enables the button
    plat_rect_t r;
    ASSERT_TRUE(plat_ventana_rect(p->ventana->hwndCancelar, &r));
    plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, PLAT_BOTON_IZQUIERDO);
    // The answer is queued before the question is asked, so the confirmation box finds it waiting.
    plat_caja_encola_respuesta(PLAT_ID_SI);
    EXPECT_TRUE(im_Imprime("prueba", nullptr, "dos\n"));    // this poll takes the click
    EXPECT_FALSE(im_Imprime("prueba", nullptr, "tres\n"));  // this one asks, and the user stops
    // The pointer p must not be used from here on.
    EXPECT_EQ(im_Progreso(), nullptr);   // the window went with the stop
    EXPECT_FALSE(ima_aimprimir(nullptr, 1, 1, nullptr, nullptr, nullptr, CIERTO));
    EXPECT_FALSE(im_Imprime("prueba", nullptr, "cuatro\n"));
    EXPECT_FALSE(im_FinImpresion(nullptr));
    EXPECT_EQ(contenido().find("cuatro"), std::string::npos);
}

// With CIERTO both functions give an empty string, and with FALSO the real value. Only the length
// of the time is checked, as its value depends on when the test runs.
TEST_F(Impresion, FechaYHoraDelComienzo)
{
    vimpr_salida_t *s = fichero();
    ASSERT_TRUE(im_ComienzaImpresion(s, nullptr, nullptr));
    EXPECT_STREQ(im_Fecha(CIERTO), "");
    EXPECT_STREQ(im_Hora(CIERTO), "");
    char hoy[16];
    time_t t = time(nullptr);
    strftime(hoy, sizeof hoy, "%d/%m/%y", localtime(&t));
    EXPECT_STREQ(im_Fecha(FALSO), hoy);
    EXPECT_EQ(strlen(im_Hora(FALSO)), 8u);   // "hh:mm AM"
    EXPECT_TRUE(im_FinImpresion(nullptr));
}

// The two limits differ: expanded text over 255 characters is cut and still succeeds, while a long
// format is refused and writes nothing. Long text must therefore go in as an argument of "%s".
TEST_F(Impresion, TextoAcotado)
{
    vimpr_salida_t *s = fichero();
    ASSERT_TRUE(im_ComienzaImpresion(s, nullptr, nullptr));
    ASSERT_TRUE(ima_aimprimir(nullptr, 1, 1, nullptr, nullptr, nullptr, CIERTO));
    std::string largo(300, 'a');
    EXPECT_TRUE(im_Imprime("prueba", s, "%s", largo.c_str()));   // cut at 255
    std::string formato(250, 'b');
    EXPECT_FALSE(im_Imprime("prueba", s, formato.c_str()));      // a format of 250 is refused
    // The refused format did not fail the job, so the end still succeeds.
    EXPECT_TRUE(im_FinImpresion(s));
    vimpr_cierra_salida(s);
    EXPECT_EQ(contenido(), "\n" + std::string(255, 'a') + "\r\f");
}

// The first string of the list is an instruction about the type, not text to print.
// im_ImprimeCadenas starts and ends the job itself, but the list stays with the caller, who
// destroys it.
TEST_F(Impresion, ListadoEnFichero)
{
    array_t *l = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(l, "NO COMPRIMIDO");
    for (int i = 0; i < 3; i++) arr_AnyadirCADENA(l, "Una linea del listado");
    vimpr_salida_t *s = fichero();
    vimpr_datos_t d = {20, 40, 0, 0, 0, 0};
    EXPECT_TRUE(im_ImprimeCadenas(s, &d, l, CIERTO));
    arr_Destruir(l);
    const std::string c = contenido();
    EXPECT_NE(c.find("Una linea del listado\n"), std::string::npos) << c;
    // Searching for the shorter word also rules out "NO COMPRIMIDO", which contains it.
    EXPECT_EQ(c.find("COMPRIMIDO"), std::string::npos);
    EXPECT_FALSE(im_HayTrabajo());
}

// A listing asking for its columns: compressed type only on a page with
// fewer printable columns (margins counted), never with NOCOMPRESION set,
// and no job to go on without a job.
TEST_F(Impresion, ColumnasMinimasDeUnListado)
{
    // The columns that count are the page's less its margin: 136 - 10 = 126 is under 130 and
    // compresses, while 136 - 0 does not. Exactly 130 is enough, so that row keeps normal type.
    struct {
        uint16_t cols, margenIzq;
        int16_t pedidas;
        bool sin_compresion, comprimido;
    } casos[] = {
        {80, 0, 130, false, true},  {136, 0, 130, false, false}, {136, 10, 130, false, true},
        {130, 0, 130, false, false}, {80, 0, 130, true, false},
    };
    for (auto c : casos) {
        if (c.sin_compresion) unidad.pon("NOCOMPRESION", "1");
        else unidad.quita("NOCOMPRESION");
        vimpr_salida_t *s = fichero();
        vimpr_datos_t d = {66, c.cols, 0, 0, c.margenIzq, 0};
        ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
        EXPECT_EQ(im_ColumnasMinimas(s, c.pedidas), 1) << c.cols;
        EXPECT_EQ(im_EsComprimido() != FALSO, c.comprimido) << c.cols << " " << c.margenIzq;
        // A second request must succeed as well, whether or not the first one compressed.
        EXPECT_EQ(im_ColumnasMinimas(s, c.pedidas), 1) << "asked twice";
        EXPECT_TRUE(im_FinImpresion(nullptr));
    }
    // The last row leaves the variable set, so it is removed here.
    unidad.quita("NOCOMPRESION");
    EXPECT_EQ(im_ColumnasMinimas(nullptr, 130), 0);
}

/* ---------------------------------------------------------------- the virtual printer */

class Impresora : public Impresion {
protected:
    // The base SetUp has already pointed VELK_IMPRESORAS at this path, so writing the file is all
    // that is left to do.
    void SetUp() override
    {
        Impresion::SetUp();
        pon_perfil();
    }
    // Opens the printer instead of a file because the name is null, and fills d with the page data
    // that im_ComienzaImpresion then takes.
    vimpr_salida_t *impresora(vimpr_datos_t *d)
    {
        vimpr_salida_t *s = vimpr_abre_salida(nullptr, d);
        EXPECT_NE(s, nullptr);
        EXPECT_NE(s->hdc, nullptr);
        return s;
    }
    // The document name is a suite path, so it is turned into a system path before reading. The
    // transcript has a "pagina n" line for each page, then x, y and the text of each piece
    // printed.
    std::string transcripcion(const std::string &doc) const
    {
        char sis[4096];
        plat_ruta_sistema((doc + ".txt").c_str(), sis, sizeof sis);
        return UnidadPrueba::lee(sis);
    }
    // Black, grey and white have equal channels, so testing one of them against half intensity is
    // enough.
    static bool negro(plat_imagen_t *img, int32_t x, int32_t y)
    {
        plat_color_t c = plat_imagen_color(img, x, y);
        return ((c >> 16) & 0xFF) < 128;
    }
};

// The document is not opened until something is reserved, so its name is still empty at the end.
// The name is read through s->hdc, which is why the output is closed afterwards.
TEST_F(Impresora, TrabajoVacioNoAbreDocumento)
{
    vimpr_datos_t d;
    vimpr_salida_t *s = impresora(&d);
    ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
    EXPECT_GT(d.lineasPag, 0);
    EXPECT_GT(d.colsLinea, 0);
    EXPECT_EQ(d.margenIzq, 0);   // the job's margins are in the page counts now
    EXPECT_TRUE(im_FinImpresion(s));
    EXPECT_STREQ(plat_imp_documento(s->hdc), "");
    vimpr_cierra_salida(s);
}

TEST_F(Impresora, FinDeLineaYTranscripcion)
{
    vimpr_datos_t d;
    vimpr_salida_t *s = impresora(&d);
    ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
    plat_metricas_t m;
    plat_imp_metricas(s->hdc, &m);
    // The distance from one line to the next: character height plus external leading. The second
    // line of the transcript must have this as its y.
    const int32_t L = m.alto + m.interlineado_externo;
    ASSERT_TRUE(ima_aimprimir(nullptr, 2, 2, nullptr, nullptr, nullptr, CIERTO));
    EXPECT_TRUE(im_Imprime("prueba", nullptr, "abc\n"));   // becomes CR LF on a printer
    // The literal is split because a hex escape takes every hex digit that follows, and f is one.
    EXPECT_TRUE(im_Imprime("prueba", nullptr, "d\x82" "f"));  // OEM e acute to ANSI
    EXPECT_TRUE(im_FinImpresion(s));
    // Copied into a string because the output that holds the document is closed before the
    // transcript is read.
    const std::string doc = plat_imp_documento(s->hdc);
    EXPECT_EQ(plat_imp_num_paginas(s->hdc), 1);
    vimpr_cierra_salida(s);
    EXPECT_EQ(transcripcion(doc), "pagina 1\n0 0 abc\n0 " + std::to_string(L) + " d\xE9" "f\n");
}

// Character i takes the cell that starts at x = i * w, so the samples below use offsets 0, w and 2
// * w. Strokes run down to L - 2, through the leading, so that boxes join from one line to the
// next.
TEST_F(Impresora, CaracteresDeCajaComoTrazos)
{
    vimpr_datos_t d;
    vimpr_salida_t *s = impresora(&d);
    ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
    plat_metricas_t m;
    plat_imp_metricas(s->hdc, &m);
    const int32_t w = m.ancho_medio, h = m.alto, L = m.alto + m.interlineado_externo;
    // The samples lie 1 or 2 pixels from the edges and the centre, so a smaller cell would make
    // them overlap.
    ASSERT_GT(w, 6);
    ASSERT_GT(h, 6);
    ASSERT_TRUE(ima_aimprimir(nullptr, 1, 1, nullptr, nullptr, nullptr, CIERTO));
    EXPECT_TRUE(im_Imprime("prueba", nullptr, "\xC5\xDA\xCD"));   // 197, 218, 205
    EXPECT_TRUE(im_FinImpresion(s));
    const std::string doc = plat_imp_documento(s->hdc);
    vimpr_cierra_salida(s);
    EXPECT_EQ(transcripcion(doc), "pagina 1\n");   // strokes, no text
    plat_imagen_t *img = plat_png_lee((doc + "-001.png").c_str());
    ASSERT_NE(img, nullptr);
    const int32_t xm = w / 2, ym = h / 2;
    // 197: a full cross
    EXPECT_TRUE(negro(img, xm, 0));
    EXPECT_TRUE(negro(img, xm, L - 2));
    EXPECT_TRUE(negro(img, 0, ym));
    EXPECT_TRUE(negro(img, w - 1, ym));
    // 218: lower and right halves only
    EXPECT_TRUE(negro(img, w + xm, ym + 2));
    EXPECT_TRUE(negro(img, w + xm, L - 2));
    EXPECT_FALSE(negro(img, w + xm, 1));
    EXPECT_TRUE(negro(img, w + w - 1, ym));
    // A top left corner has no left arm, so the left end of its cell stays white.
    EXPECT_FALSE(negro(img, w + 1, ym));
    // 205: one single horizontal line
    EXPECT_TRUE(negro(img, 2 * w + 1, ym));
    // Code 205 is a double line in the OEM set but is drawn as one, so the pixels 2 above and 2
    // below the centre must be white.
    EXPECT_FALSE(negro(img, 2 * w + 1, ym - 2));
    EXPECT_FALSE(negro(img, 2 * w + 1, ym + 2));
    EXPECT_FALSE(negro(img, 2 * w + xm, 1));
    plat_imagen_libera(img);
}

TEST_F(Impresora, ListadoComprimidoCalculaSusColumnas)
{
    // The first job prints nothing; it only fills normal with the page counts of uncompressed
    // type, for comparison with the listing.
    vimpr_datos_t normal;
    vimpr_salida_t *s = impresora(&normal);
    ASSERT_TRUE(im_ComienzaImpresion(s, &normal, nullptr));
    EXPECT_FALSE(im_EsComprimido());
    EXPECT_TRUE(im_FinImpresion(nullptr));

    array_t *l = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirCADENA(l, "COMPRIMIDO");
    arr_AnyadirCADENA(l, "Texto del listado");
    vimpr_datos_t d;
    s = impresora(&d);
    EXPECT_TRUE(im_ImprimeCadenas(s, &d, l, CIERTO));
    arr_Destruir(l);
    // The expected ratio is 17 / 10 = 1.7, and asking for more than 1.5 leaves room for rounding
    // to whole columns. The line count must not change, as compressed type is narrower but not
    // lower.
    EXPECT_GT(d.colsLinea, normal.colsLinea * 3 / 2);   // 17 characters an inch against 10
    EXPECT_EQ(d.lineasPag, normal.lineasPag);
}

/* ---------------------------------------------------------------- failures */

TEST_F(Impresion, EscrituraFallidaDetieneElTrabajoYLoDice)
{
    // Writes to /dev/full fail for lack of space, but only when the stream's buffer is flushed.
    // Two lines of 71 bytes stay in the buffer until the end, while 400 lines, 28400 bytes,
    // overflow it during the loop. A stream opened for reading refuses the first write.
    struct {
        const char *caso;
        const char *modo;   // how the device is opened
        int lineas;
        bool falla_antes_del_fin;
    } casos[] = {
        {"disco lleno, pocas lineas: lo dice el vaciado final", "w", 2, false},
        {"disco lleno, muchas lineas: se detiene antes del fin", "w", 400, true},
        {"flujo de solo lectura: el indicador de error", "r", 2, true},
    };
    for (auto c : casos) {
        SCOPED_TRACE(c.caso);
        s_cajas.clear();
        FILE *f = fopen("/dev/full", c.modo);
        ASSERT_NE(f, nullptr);
        // This output is a local variable around a file the test opened, so the job is ended with
        // &s, which leaves the file open, and the test closes it.
        vimpr_salida_t s = {f, nullptr};
        // 1000 lines a page keep the 400 lines on one page, so no page break takes part in the
        // failure.
        vimpr_datos_t d = {1000, 80, 0, 0, 0, 0};
        ASSERT_TRUE(im_ComienzaImpresion(&s, &d, nullptr));
        int aceptadas = 0;
        for (int i = 0; i < c.lineas; i++) {
            if (!ima_aimprimir(nullptr, 1, 1, nullptr, nullptr, nullptr, CIERTO)) break;
            if (!im_Imprime("prueba", &s, "%s\n", std::string(70, 'x').c_str())) break;
            aceptadas++;
        }
        EXPECT_EQ(aceptadas < c.lineas, c.falla_antes_del_fin);
        EXPECT_FALSE(im_FinImpresion(&s));
        fclose(f);
        // The failed print and the failed end of the job must not show a box each.
        ASSERT_EQ(s_cajas.size(), 1u);   // told once
        EXPECT_NE(s_cajas[0].find("No se puede escribir"), std::string::npos) << s_cajas[0];
    }
}

// Each reservation takes a full page, so the second has to end page 1 and start page 2. With
// "StartPage:2" page 1 is already written when the failure comes: 1 accepted, 1 image. With
// "EndPage:1" the second call fails while closing page 1: 1 accepted, no image. With "StartDoc"
// the first reservation fails and the job refuses the second.
TEST_F(Impresora, FallosDeLaImpresora)
{
    struct {
        const char *fallo;
        int paginas;               // pages the job asks for
        int aceptadas_esperadas;   // reservations that succeed
        int paginas_escritas;
    } casos[] = {
        {"StartDoc", 2, 0, 0},
        {"StartPage:2", 2, 1, 1},
        {"EndPage:1", 2, 1, 0},   // the last page end succeeds; the job still failed
        {"EndPage:2", 2, 2, 1},   // the failure comes with the end
    };
    for (auto c : casos) {
        SCOPED_TRACE(c.fallo);
        // Set before the printer is opened, and removed at the end of each row so that it does not
        // reach the next.
        unidad.pon("VELK_IMP_FALLO", c.fallo);
        vimpr_datos_t d;
        vimpr_salida_t *s = impresora(&d);
        ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
        const int32_t por_pagina = im_LineasPagina();
        int aceptadas = 0;
        for (int p = 0; p < c.paginas; p++)
            if (ima_aimprimir(nullptr, por_pagina, por_pagina, nullptr, nullptr, nullptr, CIERTO)) aceptadas++;
        EXPECT_EQ(aceptadas, c.aceptadas_esperadas);
        // The end reports failure in every row, even in "EndPage:2", where both reservations were
        // accepted.
        EXPECT_FALSE(im_FinImpresion(s));
        const std::string doc = plat_imp_documento(s->hdc);
        int escritas = 0;
        // Looks one page past the two asked for, so an extra image would be counted. The name is
        // empty when StartDoc fails, and then no path is tried.
        for (int p = 1; p <= 3; p++) {
            char n[16];
            snprintf(n, sizeof n, "-%03d.png", p);
            char sis[4096];
            if (!doc.empty() && plat_ruta_sistema((doc + n).c_str(), sis, sizeof sis) == 0 && std::filesystem::exists(sis))
                escritas++;
        }
        EXPECT_EQ(escritas, c.paginas_escritas);
        vimpr_cierra_salida(s);
        unidad.quita("VELK_IMP_FALLO");
    }
}

/* ---------------------------------------------------------------- chapter formats */

static int16_t imprime_titulo(void *, vimpr_salida_t *salida, const char *titulo)
{
    // The line is reserved first, and && skips the printing when the reservation is refused.
    // Numbers such as "1.1." are not added here; they come from frt_Imprime.
    return static_cast<int16_t>(ima_aimprimir(salida, 1, 1, nullptr, nullptr, nullptr, CIERTO) &&
                                im_Imprime("capitulo", salida, "%s\n", titulo));
}

// Builds a chapter in heap memory, with its own copy of the title, so that frt_Libera can release
// it.
static capitulo_t capitulo(const char *titulo, int16_t marcado, std::vector<capitulo_t> subs = {})
{
    capitulo_t c = {};
    c.marcado = marcado;
    c.funcImprime = imprime_titulo;
    c.titulo = cad_duplica(titulo);
    c.numSubCap = static_cast<uint16_t>(subs.size());
    if (!subs.empty()) {
        c.subCapitulo = static_cast<capitulo_t *>(mem_calloc(subs.size(), sizeof(capitulo_t)));
        // A plain copy of the structure passes the title and sub-chapter pointers to the new
        // array, which becomes their owner once the vector is gone.
        for (size_t i = 0; i < subs.size(); i++) c.subCapitulo[i] = subs[i];
    }
    return c;
}

// Sets all three fields, because the caller's structure arrives uninitialised.
static void formato(formato_t *f, std::vector<capitulo_t> caps)
{
    f->funcCabecera = nullptr;
    f->numCapitulos = static_cast<uint16_t>(caps.size());
    f->capitulo = static_cast<capitulo_t *>(mem_calloc(caps.size(), sizeof(capitulo_t)));
    for (size_t i = 0; i < caps.size(); i++) f->capitulo[i] = caps[i];
}

// Chapters that are not marked take no number: x is skipped, so y is 1.1 and not 1.2, and B is
// skipped, so C is 2 and not 3.
TEST_F(Impresion, CapitulosNumeradosSoloLosMarcados)
{
    formato_t f;
    formato(&f, {capitulo("A", 1, {capitulo("x", 0), capitulo("y", 1)}), capitulo("B", 0), capitulo("C", 1)});
    // Counts and indexes do include unmarked chapters. The index starts at 0 and visits
    // sub-chapters right after their parent.
    EXPECT_EQ(frt_NumCapitulos(&f), 5);
    EXPECT_STREQ(frt_GetCapitulo(&f, 2)->titulo, "y");   // A, x, y, B, C
    EXPECT_STREQ(frt_GetCapitulo(&f, 4)->titulo, "C");
    char nombre[] = "\\CAP.TXT";
    EXPECT_TRUE(frt_Imprime(&f, nombre, nullptr, nullptr, CIERTO));
    const std::string c = contenido("CAP.TXT");
    EXPECT_NE(c.find("\n1.A\r\n"), std::string::npos) << c;
    EXPECT_NE(c.find("\r\n   1.1.y\r\n"), std::string::npos) << c;   // one level deeper
    EXPECT_NE(c.find("\r\n2.C\r\n"), std::string::npos) << c;
    EXPECT_EQ(c.find("B"), std::string::npos);
    EXPECT_EQ(c.find("x"), std::string::npos);

    formato_t copia = {nullptr, 0, nullptr};
    frt_Copia(&copia, &f);
    // The original is freed before the copy is read, which proves that frt_Copia duplicates titles
    // and sub-chapters instead of sharing them.
    frt_Libera(&f);
    EXPECT_EQ(f.numCapitulos, 0);
    EXPECT_EQ(f.capitulo, nullptr);
    EXPECT_EQ(frt_NumCapitulos(&copia), 5);
    EXPECT_STREQ(frt_GetCapitulo(&copia, 2)->titulo, "y");

    // nothing marked: the message and no job
    for (uint16_t i = 0; i < copia.numCapitulos; i++) copia.capitulo[i].marcado = 0;
    // Only the three top chapters were unmarked and y still has its mark, so a marked sub-chapter
    // under an unmarked parent does not count.
    s_cajas.clear();
    char otro[] = "\\OTRO.TXT";
    // Having nothing to print is not a failure: the call returns true, shows one message and
    // creates no file.
    EXPECT_TRUE(frt_Imprime(&copia, otro, nullptr, nullptr, CIERTO));
    EXPECT_FALSE(std::filesystem::exists(unidad.en("OTRO.TXT")));
    ASSERT_EQ(s_cajas.size(), 1u);
    EXPECT_NE(s_cajas[0].find("tulo marcado"), std::string::npos) << s_cajas[0];
    frt_Libera(&copia);
}

}   // namespace

// Old profile tables of job files: the block written here from its stored
// layout (not through the reader), read, converted into series, named,
// checked and reported; damaged blocks refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "antperf.h"
#include "pzmetold.h"
#include "pzmetstr.h"
#include "defperf.h"
#include "prueba_bytes.h"
#include "perdefec.h"
#include "serperf.h"
#include "velkconf.h"
#include "datmater.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

// The old 22-value record by position: #0 Xso #1 Xse #2 Yno #3 Yso #4 Xno
// #5 Xne #6 Yne #7 Yse ... #12 flange, #13 web.
struct Registro {
    // Positions a builder leaves alone are stored as 0. Properties that stay at 0, such as the
    // whole set in tubo, reach the conversion that way.
    double v[22] = {};
};

// The name goes into the block exactly as given: it may be empty, repeat another profile's or
// carry a pair prefix such as "2x", since cleaning it up is the conversion's work.
struct PerfilViejo {
    std::string nombre;
    Registro r;
};

// tipo counts from the start of its family, not over all the old codes. The code is tipo itself in
// family 0 (rolled), 10 + tipo in family 1 (cold-formed) and 34 + tipo in family 2 (built-up): {1,
// 17} is code 27 and {2, 4} is code 38.
struct SerieVieja {
    unsigned familia, tipo;
    std::string nombre;
    std::vector<PerfilViejo> perfiles;
};

// The block as a job file older than the series stores it: values in the
// stored order Xso Yso Xse Yse Xno Yno Xne Yne #8..#14, then for families
// 1 to 3 #15 #17 #16 #18 #19 #20 #21.
std::string bloque(const std::vector<SerieVieja> &series)
{
    // Counts come before what they count at both levels, so a block with no series is just the two
    // bytes of a zero u16.
    std::string b = u16((unsigned)series.size());
    for (const SerieVieja &s : series) {
        b += u16(s.familia) + u16(s.tipo) + cad(s.nombre) + u16((unsigned)s.perfiles.size());
        for (const PerfilViejo &p : s.perfiles) {
            b += cad(p.nombre);
            const double *v = p.r.v;
            // This list turns record positions into the stored order, x before y for each corner.
            // The record itself keeps them mixed (Yse is #7, Yno is #2), so a plain loop from 0 to
            // 7 would swap coordinates.
            for (double x : {v[0], v[3], v[1], v[7], v[4], v[2], v[5], v[6]}) b += f64(x);
            for (int k = 8; k <= 14; k++) b += f64(v[k]);
            // Rolled profiles stop at #14 and take 15 doubles (120 bytes); the other families add
            // seven more and take 22 (176 bytes). Note that #17 goes before #16.
            if (s.familia != 0)
                for (int k : {15, 17, 16, 18, 19, 20, 21}) b += f64(v[k]);
        }
    }
    return b;
}

// Rolled I (old code 1): h = 2 Yno, b = 2 Xno, web #13, flange #12, A #11,
// Iyy #9, Izz #8, It #10.
Registro doble_te(double h, double b, double e, double e1)
{
    // h and b are full sizes but the record keeps distances from the centre, so both are halved.
    // The properties below are constants that do not follow h and b: they agree with doble_te(0.2,
    // 0.1, 0.0056, 0.0085), and with h = 0.1 the conversion discards them and computes its own.
    Registro r;
    r.v[0] = r.v[1] = r.v[4] = r.v[5] = b / 2;
    r.v[2] = r.v[3] = r.v[6] = r.v[7] = h / 2;
    r.v[13] = e;
    r.v[12] = e1;
    r.v[11] = 28.5e-4;
    r.v[9] = 1940e-8;
    r.v[8] = 142e-8;
    r.v[10] = 6.98e-8;
    return r;
}

// A rolled channel of the pair code 3: h = 2 Yno, b = Xno.
Registro canal(double h, double b)
{
    // Unlike the I, the whole width b goes in the x positions, because a single channel of the
    // pair lies on one side of the axis. canal(0.1, 0.05) stores 0.05 in both the y and the x
    // positions, from h / 2 and from b.
    Registro r;
    r.v[2] = r.v[3] = r.v[6] = r.v[7] = h / 2;
    r.v[0] = r.v[1] = r.v[4] = r.v[5] = b;
    r.v[13] = 0.006;
    r.v[12] = 0.0085;
    r.v[11] = 13.5e-4;
    r.v[9] = 206e-8;
    return r;
}

// An angle of the pair code 2: bv = Yno + Yso, bh = Xse, thickness #12.
Registro angular(double lado, double e)
{
    // The split 0.7 and 0.3 places the centre off the middle of the leg; what counts is that the
    // two add up to lado. For 0.05 they are 0.035 and 0.015.
    Registro r;
    r.v[2] = 0.7 * lado;
    r.v[3] = 0.3 * lado;
    r.v[1] = lado;
    r.v[12] = e;
    r.v[11] = 4.8e-4;
    r.v[9] = 11e-8;
    r.v[7] = 0.014;
    return r;
}

// A cold-formed circular tube (code 10): D = #15, thickness = web #13.
Registro tubo(double D, double e)
{
    // Diameter and thickness are all a tube brings; area and inertias stay at 0.
    Registro r;
    r.v[15] = D;
    r.v[13] = e;
    return r;
}

// State between the two halves of a conversion: convierte fills it, termina ends it. The caller
// frees series with serperf_libera_series after termina, and datos is not to be used once termina
// has run, so references must be looked up before. resto is -1 until the read sets it; 0 means the
// block was read to its last byte.
struct Conversion {
    array_t *series = NULL;
    antperf_datos_t *datos = NULL;
    long resto = -1;
};

// Runs just the first half, which reads the block and builds the new series and the references to
// them. The second half is left to termina so that a test can inspect the references in between.
// On a damaged block the read ends the process, so such blocks must be tried inside EXPECT_EXIT.
Conversion convierte(const std::string &b)
{
    Conversion c;
    c.datos = lee_de<antperf_datos_t *>(
        b, [&](FILE *f) { return antperf_inicia_conversion_obra(f, FALSO, &c.series); }, &c.resto);
    return c;
}

// The pointer still belongs to the array in c: it must not be freed, and it is dead after
// serperf_libera_series.
const serie_t *serie(const Conversion &c, uint32_t i) { return (const serie_t *)arr_GetPuntero(c.series, i); }

// Copies the names into strings, as serperf_nombre_perfil hands out the series' own characters.
// The result can be compared whole, which checks count and order as well as text.
std::vector<std::string> nombres(const serie_t *s)
{
    std::vector<std::string> n;
    for (uint16_t i = 0; i < serperf_num_perfiles(s); i++) n.push_back(serperf_nombre_perfil(s, i));
    return n;
}

// s and p are the positions in the old tables, not in the new series. The two differ once a
// profile is dropped: old profile 1 of a series can have its reference here while the new series
// has just one profile.
const antperf_ref_perfil_t *ref_perfil(const Conversion &c, uint32_t s, uint32_t p)
{
    const antperf_ref_serie_t *r = (const antperf_ref_serie_t *)arr_GetPuntero(c.datos->tabla_referencias, s);
    return (const antperf_ref_perfil_t *)arr_GetPuntero(r->perfiles, p);
}

// The report as it is handed to the user (empty when it is not shown).
std::string s_informe;
// Tells a report that was never shown from one shown empty, which s_informe alone could not.
int s_mostrados = 0;
// Callback given to the conversion, which passes the path of the finished report. It appends to
// s_informe, so whoever runs several conversions must clear it first. The file is opened as binary
// to keep the CR LF pairs that the tests look for.
void guarda_informe(const char *fichero)
{
    s_mostrados++;
    FILE *f = lc_fopen(fichero, "rb", "antperf_test", __LINE__);
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s_informe.append(buf, n);
    lc_fclose(f);
}

// The report's texts come from the catalogs in the suite's language.
class TablasAntiguas : public testing::Test {
protected:
    // Internacional is shared by the whole program, so the language found is kept and put back in
    // TearDown. The tests search the report for Spanish sentences and would fail under another
    // catalog.
    void SetUp() override
    {
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
    }
    void TearDown() override { Internacional.idioma = idioma_; }

private:
    int32_t idioma_ = 0;
};

std::string termina(Conversion &c)
{
    s_informe.clear();
    s_mostrados = 0;
    antperf_convierte_perfiles_antiguos(c.datos, &c.series, guarda_informe);
    return s_informe;
}

// Names must come out unique in two scopes, series within the array and profiles within a series.
// Both kinds of clash are in the same block, along with blank names and pair prefixes.
TEST_F(TablasAntiguas, LosNombresDeSeriesYPerfilesSalenUnicos)
{
    // The order matters, since the first holder of a name keeps it and later ones get "(2)". The
    // nameless series is fourth on purpose: its new name is taken from its position counted from
    // 1.
    const std::vector<SerieVieja> viejas = {
        {0, 3, "UPN", {{"UPN", canal(0.1, 0.05)}, {"UPN", canal(0.12, 0.055)}, {"2UPN140", canal(0.14, 0.06)}}},
        {0, 1, "IPE", {{"100", doble_te(0.1, 0.055, 0.0041, 0.0057)}, {"IPE120", doble_te(0.12, 0.064, 0.0044, 0.0063)}}},
        {0, 2, "L", {{"2xL50", angular(0.05, 0.005)}, {"L50", angular(0.05, 0.006)}, {"", angular(0.06, 0.006)}}},
        {0, 1, "", {{"200", doble_te(0.2, 0.1, 0.0056, 0.0085)}}},
        {0, 1, "IPE", {{"140", doble_te(0.14, 0.073, 0.0047, 0.0069)}}},
    };
    Conversion c = convierte(bloque(viejas));
    ASSERT_NE(c.datos, nullptr);
    EXPECT_EQ(c.resto, 0);
    ASSERT_EQ(arr_GetNumElementos(c.series), 5u);
    // "100" gains the series name and becomes "IPE100", while "IPE120" already has it and stays.
    // "2UPN140" and "2xL50" lose the mark of the pair; "2xL50" thus becomes "L50", and the real
    // "L50" after it has to be "L50(2)". The blank profile takes the series name "L", and "200" in
    // series "P4" gives "P4200".
    struct Caso {
        const char *serie;
        std::vector<std::string> perfiles;
    } casos[] = {
        {"UPN", {"UPN", "UPN(2)", "UPN140"}},
        {"IPE", {"IPE100", "IPE120"}},
        {"L", {"L50", "L50(2)", "L"}},
        {"P4", {"P4200"}},
        {"IPE(2)", {"IPE140"}},
    };
    for (uint32_t i = 0; i < 5; i++) {
        EXPECT_STREQ(serie(c, i)->nombre, casos[i].serie) << i;
        EXPECT_EQ(nombres(serie(c, i)), casos[i].perfiles) << i;
    }
    EXPECT_TRUE(serperf_comprueba_series(c.series));
    // nombre_previo is kept for a profile renamed because of a clash and holds the name it would
    // have had; a profile that kept its name has NULL.
    EXPECT_STREQ(ref_perfil(c, 0, 1)->nombre_previo, "UPN");
    EXPECT_EQ(ref_perfil(c, 0, 0)->nombre_previo, nullptr);
    EXPECT_STREQ(ref_perfil(c, 2, 1)->nombre_previo, "L50");
    // IPE100 carries an IPE 200's properties: they are all computed instead
    EXPECT_EQ(ref_perfil(c, 1, 0)->tipo_error, ANTPERF_ERROR_DEFECTO);
    EXPECT_EQ(ref_perfil(c, 1, 0)->codigo_error, 10);
    // Flags sit at i*n + j, so for profile 0 the index of the datum in its type is the whole
    // position.
    EXPECT_TRUE(arr_GetBOOL(serie(c, 1)->definidos_por_defecto, defperf_indice_tipo_dato_real(0, DATPERF_AREA)));
    // the renamed profiles and series are reported
    const std::string informe = termina(c);
    // One report gathers every notice of the conversion, however many names changed.
    EXPECT_EQ(s_mostrados, 1);
    EXPECT_NE(informe.find("Nombre antiguo: \"IPE\".\r\nNombre nuevo: \"IPE(2)\"."), std::string::npos) << informe;
    EXPECT_NE(informe.find("Serie \"UPN\", perfil \"UPN(2)\":\r\nNombre anterior (\"UPN\").\r\n"), std::string::npos)
        << informe;
    // Gaining the series prefix is no rename worth telling: "100" turned into "IPE100" must leave
    // no such line.
    EXPECT_EQ(informe.find("perfil \"IPE100\":\r\nNombre anterior"), std::string::npos) << informe;
    serperf_libera_series(&c.series);
}

// A flagged datum holds the value computed from the profile's dimensions.
const double CALCULADO = -1.0;

// One series of each of four old codes, to follow single record positions to the datum of the new
// type they must end in, including those that are sums of several positions.
TEST_F(TablasAntiguas, LosDatosDelRegistroViejoLleganAlTipoNuevo)
{
    Registro in = doble_te(0.2, 0.1, 0.0056, 0.0085);
    Registro t = tubo(0.1, 0.004);
    Registro cajon;   // built-up box (code 38): bv = 2 Ala + #17, bh = 2 Alma + #15
    cajon.v[12] = 0.01;
    cajon.v[13] = 0.008;
    cajon.v[17] = 0.28;
    cajon.v[15] = 0.184;
    Registro omega;   // cold-formed sloped omega (code 27): the angle in degrees, rounded up
    omega.v[17] = 0.1;
    omega.v[15] = 0.05;
    omega.v[19] = 0.03;
    omega.v[13] = 0.002;
    omega.v[14] = 0.003;
    omega.v[21] = 70.2 * M_PI / 180;
    // The codes 1, 10, 38 and 27 of these four series become the new types 0, 15, 13 and 23 in the
    // table below, so old and new numbers have no common order.
    Conversion c = convierte(bloque({{0, 1, "IPE", {{"200", in}}},
                                     {1, 0, "TC", {{"100", t}}},
                                     {2, 4, "CA", {{"300", cajon}}},
                                     {1, 17, "OM", {{"100", omega}}}}));
    ASSERT_EQ(arr_GetNumElementos(c.series), 4u);
    // dato is a kind of datum, not a position. For the box the sizes are sums: 2 * 0.01 + 0.28 =
    // 0.3 and 2 * 0.008 + 0.184 = 0.2. For the omega, 70.2 degrees is rounded up to 71.
    struct Caso {
        uint32_t serie;
        uint16_t tipo;
        int dato;
        double valor;
        BOOL por_defecto;
    } casos[] = {
        {0, 0, 0, 0.2, FALSO},      {0, 0, 1, 0.1, FALSO},      {0, 0, 2, 0.0056, FALSO},  {0, 0, 3, 0.0085, FALSO},
        {0, 0, 13, 28.5e-4, FALSO}, {0, 0, 14, 1940e-8, FALSO}, {0, 0, 15, 142e-8, FALSO}, {0, 0, 16, 6.98e-8, FALSO},
        {0, 0, 17, CALCULADO, CIERTO}, {0, 0, 19, CALCULADO, CIERTO},    {1, 15, 27, 0.1, FALSO},   {1, 15, 6, 0.004, FALSO},
        {2, 13, 8, 0.3, FALSO},     {2, 13, 7, 0.2, FALSO},     {2, 13, 28, 0.008, FALSO}, {2, 13, 29, 0.01, FALSO},
        {3, 23, 31, 71.0, FALSO},   {3, 23, 10, 0.03, FALSO},
    };
    for (const Caso &k : casos) {
        const serie_t *s = serie(c, k.serie);
        ASSERT_EQ(s->tipo_perfil, k.tipo);
        // The same kind can sit at a different position in each type, so it is translated for the
        // type at hand before indexing.
        const uint16_t i = defperf_indice_tipo_dato_real(k.tipo, k.dato);
        array_t *datos = NULL;
        // serperf_perfil gives a new array that must be destroyed here, and checks the data on the
        // way out, so a converted profile that broke the checks would stop the test at this line.
        serperf_perfil(s, 0, NULL, &datos, NULL);
        // CALCULADO is a marker, not an expected number. When it is met, the expectation is worked
        // out from the dimensions stored in the series and compared with the value stored beside
        // them.
        const double esperado = k.valor == CALCULADO ? perdefec_valor_por_defecto(k.tipo, k.dato, datos) : k.valor;
        arr_Destruir(datos);
        EXPECT_NEAR(serperf_dato_real(s, 0, i), esperado, 1e-12) << k.serie << " " << k.dato;
        EXPECT_EQ(arr_GetBOOL(s->definidos_por_defecto, i), k.por_defecto) << k.serie << " " << k.dato;
    }
    EXPECT_EQ(antperf_codigo_antiguo_serie(c.datos->tabla_referencias, 2), 38);
    EXPECT_EQ(antperf_codigo_antiguo_serie(c.datos->tabla_referencias, 3), 27);
    // nothing here needs the user: no report is shown
    EXPECT_EQ(termina(c), "");
    // The counter is needed too: an empty text alone would also fit a report shown with nothing in
    // it.
    EXPECT_EQ(s_mostrados, 0);
    serperf_libera_series(&c.series);
}

// Two cases side by side: a series that loses every profile and a series that loses one of two. A
// series may not be left without profiles, so the first gets a default one under its own name.
TEST_F(TablasAntiguas, UnaSerieSinPerfilValidoRecibeElPerfilPorDefecto)
{
    // web thicker than the flange width: every I fails its dimension check
    Conversion c = convierte(bloque({{0, 1, "HEB", {{"100", doble_te(0.1, 0.01, 0.02, 0.005)},
                                                    {"120", doble_te(0.12, 0.012, 0.02, 0.005)}}},
                                     {0, 1, "IPN", {{"80", doble_te(0.08, 0.042, 0.0039, 0.0059)},
                                                    {"100", doble_te(0.1, 0.1, 0.2, 0.0068)}}}}));
    // Web 0.02 against widths of 0.01 and 0.012 rejects both profiles. The one left, "HEB", has
    // the default size 0.15 by 0.1, not that of either old profile.
    const serie_t *heb = serie(c, 0);
    EXPECT_EQ(nombres(heb), std::vector<std::string>{"HEB"});
    EXPECT_NEAR(serperf_dato_real(heb, 0, defperf_indice_tipo_dato_real(0, 0)), 0.15, 1e-12);
    EXPECT_NEAR(serperf_dato_real(heb, 0, defperf_indice_tipo_dato_real(0, 1)), 0.1, 1e-12);
    EXPECT_EQ(nombres(serie(c, 1)), std::vector<std::string>{"IPN80"});
    // Both old positions must lead to the single default profile. Without that redirection, a
    // member that used old profile 1 would point past the end of the new series.
    for (uint16_t p : {0, 1}) {
        EXPECT_EQ(antperf_indice_perfil_nuevo(c.datos->tabla_referencias, 0, p), 0);
        EXPECT_EQ(ref_perfil(c, 0, p)->tipo_error, ANTPERF_ERROR_COTAS);
    }
    EXPECT_EQ(ref_perfil(c, 0, 0)->codigo_error, 4);
    EXPECT_EQ(antperf_indice_perfil_nuevo(c.datos->tabla_referencias, 1, 0), 0);
    // Old profile 1 was dropped (web 0.2, width 0.1), so its references move to position 0, the
    // surviving "IPN80"; the report below says so.
    EXPECT_EQ(antperf_indice_perfil_nuevo(c.datos->tabla_referencias, 1, 1), 0);
    const std::string informe = termina(c);
    EXPECT_NE(informe.find("Serie \"HEB\":\r\nLa serie no tenia ningun perfil valido"), std::string::npos) << informe;
    EXPECT_NE(informe.find("Serie \"IPN\", perfil \"IPN100\":\r\nUn espesor, pliegue o rigidizador no deja espacio en "
                           "una cota.\r\nLas referencias al perfil pasan al perfil \"IPN80\".\r\n ---"),
              std::string::npos)
        << informe;
    // With a start of 0, rfind can match only at the very beginning, so this checks that the title
    // opens the report.
    EXPECT_EQ(informe.rfind("CONVERSION DE LAS TABLAS DE PERFILES ANTIGUAS\r\n", 0), 0u);
    serperf_libera_series(&c.series);
}

// For D = 0.1 a wall of 0.06 would take 0.12, more than the diameter. The profile is kept with a
// wall of 0.0495, which leaves a hole of 0.1 - 2 * 0.0495 = 0.001. The second tube, with 0.06 - 2
// * 0.003 = 0.054 free, must come through untouched.
TEST_F(TablasAntiguas, UnTuboSinHuecoSeAdelgazaYSeDice)
{
    Conversion c = convierte(bloque({{1, 0, "TC", {{"100", tubo(0.1, 0.06)}, {"60", tubo(0.06, 0.003)}}}}));
    const serie_t *s = serie(c, 0);
    EXPECT_NEAR(serperf_dato_real(s, 0, defperf_indice_tipo_dato_real(15, 6)), 0.0495, 1e-12);
    EXPECT_NEAR(serperf_dato_real(s, 1, defperf_indice_tipo_dato_real(15, 6)), 0.003, 1e-12);
    const std::string informe = termina(c);
    EXPECT_NE(informe.find("Serie \"TC\", perfil \"TC100\":\r\nEl espesor de 60.0 mm no deja hueco en el tubo: se "
                           "toma un espesor de 49.5 mm."),
              std::string::npos)
        << informe;
    // A tube that needed no change must not be mentioned at all.
    EXPECT_EQ(informe.find("TC60"), std::string::npos);
    serperf_libera_series(&c.series);
}

// A count of zero is valid, not damage: the two bytes are read, nothing is created and datos is
// NULL. There is then no second half to run, so termina is not called.
TEST_F(TablasAntiguas, UnBloqueVacioNoDaSeries)
{
    Conversion c = convierte(u16(0));
    EXPECT_EQ(c.datos, nullptr);
    EXPECT_EQ(c.series, nullptr);
    EXPECT_EQ(c.resto, 0);
}

TEST_F(TablasAntiguas, UnBloqueDanyadoSeRehusa)
{
    const std::string bueno = bloque({{0, 1, "IPE", {{"200", doble_te(0.2, 0.1, 0.0056, 0.0085)}}},
                                      {1, 0, "TC", {{"100", tubo(0.1, 0.004)}}}});
    // Cuts the good block at 0, 7, 14 and so on. As 7 and 8 have no common factor, successive cuts
    // fall at different offsets inside the doubles, and the bound leaves out the whole block,
    // which would be accepted. EXPECT_EXIT runs each read in a child process, so the exit with
    // code 4 does not end the test program.
    for (size_t n = 0; n < bueno.size(); n += 7)
        EXPECT_EXIT(convierte(bueno.substr(0, n)), testing::ExitedWithCode(4), "") << n;
    // Blocks that are complete in form but break one rule each. Type 10 in family 0 would run into
    // code 10, the first cold-formed one. The large counts, 60000 and 5000, are followed by just a
    // few bytes.
    struct Caso {
        const char *que;
        std::string bytes;
    } casos[] = {
        {"familia 4", bloque({{4, 0, "X", {{"1", Registro{}}}}})},
        {"tipo fuera de la familia laminada", bloque({{0, 10, "X", {{"1", Registro{}}}}})},
        {"tipo fuera de la familia generica", bloque({{3, 3, "X", {{"1", Registro{}}}}})},
        {"serie sin perfiles", bloque({{0, 1, "IPE", {}}})},
        {"mas series que bytes", u16(60000) + u16(0) + u16(1)},
        {"mas perfiles que bytes", u16(1) + u16(0) + u16(1) + cad("IPE") + u16(5000) + cad("1")},
        {"valor no finito", [] {
             // A sound profile with one property replaced, so that the NaN is the sole reason for
             // the refusal.
             Registro r = doble_te(0.2, 0.1, 0.0056, 0.0085);
             r.v[9] = std::numeric_limits<double>::quiet_NaN();
             return bloque({{0, 1, "IPE", {{"200", r}}}});
         }()},
    };
    for (const Caso &k : casos) EXPECT_EXIT(convierte(k.bytes), testing::ExitedWithCode(4), "") << k.que;
}

}  // namespace

namespace {

/* ---------------------------------------------------------------- installed tables */

void pon_fichero(const char *ruta, const std::string &bytes)
{
    // Opening for writing does not create directories, so they are made first. An earlier file at
    // the same path is overwritten, which the loops over damaged tables rely on.
    vdir_crea_directorios_de_fichero(ruta);
    FILE *f = lc_fopen(ruta, "wb", "antperf_test", __LINE__);
    fwrite(bytes.data(), 1, bytes.size(), f);
    lc_fclose(f);
}

// Gives exactly n characters, cutting or padding as needed. A name of full length therefore has no
// padding or terminator after it, and the reader must stop by count.
std::string relleno(const std::string &s, size_t n, char c)
{
    std::string r = s.substr(0, n);
    r.resize(n, c);
    return r;
}

std::string f32(float x)
{
    std::string s(4, '\0');
    memcpy(&s[0], &x, 4);
    return s;
}

struct EntradaMt {
    std::string nombre;
    int tipo;                                                 // type byte 0..12
    std::vector<std::pair<std::string, std::vector<float>>> perfiles;   // 14 floats each
};

// MT_PERFS.SP from its layout: offsets, the series table at t, names at
// n + 2, 64-byte float records at d + 2.  Entry 0 is the one the file
// keeps before the series.
std::string mt_perfs(const std::vector<EntradaMt> &entradas)
{
    // Each entry adds 18 bytes to the table: 16 of name, one of profile count, one of type.
    // Profile names and records are not tied to their entry by any offset; they lie in entry
    // order, so a reader must add up the counts before it to find them, those of entry 0 included.
    std::string tabla = u16((unsigned)entradas.size()), nombres = "..", datos = "..";
    for (const EntradaMt &e : entradas) {
        tabla += relleno(e.nombre, 16, ' ') + (char)(int8_t)e.perfiles.size() + (char)(int8_t)e.tipo;
        for (const auto &p : e.perfiles) {
            nombres += relleno(p.first, 16, ' ');
            std::string r;
            // Missing floats are written as 0. The 14 floats take 56 bytes and 8 filler bytes
            // complete the 64 of a record.
            for (int i = 0; i < 14; i++) r += f32(i < (int)p.second.size() ? p.second[(size_t)i] : 0.0f);
            datos += r + std::string(8, 'x');
        }
    }
    // The blocks follow the 16 bytes of the four offsets without gaps. With two entries and one
    // profile in all, the table takes 2 + 2 * 18 = 38 bytes, so n = 54, and the names take 2 + 16,
    // so d = 72.
    const unsigned t = 16, n = t + (unsigned)tabla.size(), d = n + (unsigned)nombres.size();
    return u32(0) + u32(t) + u32(n) + u32(d) + tabla + nombres + datos;
}

// No family here: it depends on which of the three files the table is written to. Type 0 is code
// 10 in MTPERCON and code 34 in MTPERARM.
struct SerieTabla {
    std::string nombre;
    unsigned tipo;
    std::vector<PerfilViejo> perfiles;
};

// MTPERLAM/MTPERCON/MTPERARM from its layout: version block, series table,
// 16-byte names, 176-byte records of 22 doubles.
std::string tabla_fichero(const std::vector<SerieTabla> &series, unsigned version = 1)
{
    std::string v = ".." + u16(version), tabla = u16((unsigned)series.size()), nombres = "..", datos = "..";
    for (const SerieTabla &s : series) {
        // Entries take 19 bytes here, with a count of two bytes, and names are padded with zeros,
        // not blanks as in mt_perfs.
        tabla += relleno(s.nombre, 16, '\0') + u16((unsigned)s.perfiles.size()) + (char)s.tipo;
        for (const PerfilViejo &p : s.perfiles) {
            nombres += relleno(p.nombre, 16, '\0');
            // These files keep the 22 values in record order for every family, so the reordering
            // done in bloque must not be applied.
            for (double x : p.r.v) datos += f64(x);
        }
    }
    const unsigned pv = 16, t = pv + (unsigned)v.size(), n = t + (unsigned)tabla.size(),
                   d = n + (unsigned)nombres.size();
    return u32(pv) + u32(t) + u32(n) + u32(d) + v + tabla + nombres + datos;
}

// A built-up I (old code 34): h = 2 Ala + #17, b = #15, web #13, flange #12.
Registro te_armada(double h, double b, double e, double e1)
{
    // The record holds the clear height between flanges, so both thicknesses are taken off: h =
    // 0.5 with e1 = 0.015 stores 0.47. The conversion has to add them back.
    Registro r;
    r.v[12] = e1;
    r.v[13] = e;
    r.v[17] = h - 2 * e1;
    r.v[15] = b;
    return r;
}

class TablasInstaladas : public TablasAntiguas {
protected:
    // Tables are files that outlast a test, so any left by an earlier one are deleted; otherwise
    // the cases that need a table to be absent would find it. The base SetUp must be called by
    // hand because this one overrides it, and it sets the report's language.
    void SetUp() override
    {
        TablasAntiguas::SetUp();
        s_informe.clear();
        s_mostrados = 0;
        for (const char *f : {"MT_PERFS.SP", "MTPERLAM.1", "MTPERCON.1", "MTPERARM.1", "MTPERCON.2", "MTPERCON.2a",
                              "MTPERLAM.3", "MTPERLAM.3a"})
            vdir_borra_fichero(("\\USR\\VELK\\BRALDEN\\" + std::string(f)).c_str());
    }
};

TEST_F(TablasInstaladas, MtPerfsDaSusSeriesSinLaEntradaCero)
{
    const std::vector<float> omega = {0.05f, 0.0f, 0.1f, 0.1f, 0.003f, 0, 0, 0, 0, 0, 0, 0, 0.003f, 0.003f};
    // Entry 0 has two profiles although it is no series. Their names and records come first in the
    // file, so a reader that skipped the entry but not its profiles would give "CF" the name "X"
    // and a record of zeros.
    pon_fichero(ANTPERF_FICHERO_MT_PERFS,
                mt_perfs({{"NO ES SERIE", 1, {{"X", {}}, {"Y", {}}}},
                          {"CF", 7, {{"CF 200", omega}, {"OTRO", omega}}}}));
    array_t *series = NULL;
    antperf_datos_t *d = antperf_inicia_conversion_tablas(FALSO, CIERTO, &series);
    ASSERT_NE(d, nullptr);
    // The job's array exists but is empty: the series read from the table wait in series_leidas
    // until a member refers to them.
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(arr_GetNumElementos(series), 0u);
    EXPECT_EQ(d->origen, 0);
    ASSERT_EQ(arr_GetNumElementos(d->series_leidas), 1u);
    ASSERT_EQ(arr_GetNumElementos(d->series_ref), 1u);
    EXPECT_EQ(arr_GetNumElementos(d->tablas_rehusadas), 0u);
    const serie_t *s = (const serie_t *)arr_GetPuntero(d->series_leidas, 0);
    EXPECT_STREQ(s->nombre, "CF");
    EXPECT_EQ(s->tipo_perfil, 5);   // type byte 7 is the old code 25
    // the shared "CF" goes, the blank stays; OTRO shares nothing
    EXPECT_EQ(nombres(s), (std::vector<std::string>{" 200", "OTRO"}));
    // #15 = 2 #0, #17 = #2 + #3, #19 = #0 - #4
    struct {
        int dato;
        double valor;
    } casos[] = {{DATPERF_CANTO, 0.2}, {DATPERF_ANCHO_ALA, 0.1}, {DATPERF_RIGIDIZADOR, 0.047}, {DATPERF_ESPESOR, 0.003}, {DATPERF_RADIO, 0.003}};
    // The tolerance is wider than in the other tests because the file stores floats of 4 bytes,
    // and 0.047 comes from subtracting two of them.
    for (const auto &k : casos)
        EXPECT_NEAR(serperf_dato_real(s, 0, defperf_indice_tipo_dato_real(5, k.dato)), k.valor, 1e-7) << k.dato;
    // old series numbers count from 1
    EXPECT_EQ(antperf_indice_serie_nueva(1, d, NULL), 0);
    EXPECT_EQ(antperf_indice_serie_nueva(3, d, NULL), 2);
    antperf_convierte_perfiles_antiguos(d, &series, guarda_informe);
    EXPECT_EQ(series, nullptr);   // no member used the tables: the job keeps none
    EXPECT_EQ(s_mostrados, 0);
}

TEST_F(TablasInstaladas, UnMtPerfsDanyadoNoDaSeriesYSeApunta)
{
    const std::string bueno = mt_perfs({{"", 0, {}}, {"IPE", 1, {{"IPE 100", {0.0275f}}}}});
    std::string negativo = bueno;
    // Both bytes at FF make the signed 16-bit count -1; read as unsigned it would be 65535
    // entries.
    negativo[16] = (char)0xFF;   // the entry count: -1
    negativo[17] = (char)0xFF;
    std::string perfiles_negativos = bueno;
    // Offsets add up as 16 of header, 2 of count, 18 of entry 0 and 16 of the name of entry 1,
    // which reaches its profile count; the type byte changed below is the next one.
    perfiles_negativos[16 + 2 + 18 + 16] = (char)-3;
    std::string tipo = bueno;
    tipo[16 + 2 + 18 + 17] = 13;
    // Taking 9 bytes off the end removes the 8 filler bytes and one byte of the last float, so the
    // loss reaches real data. The 10-byte file ends inside the offsets.
    struct Caso {
        const char *que;
        std::string bytes;
    } casos[] = {{"numero de entradas negativo", negativo},
                 {"numero de perfiles negativo", perfiles_negativos},
                 {"tipo fuera de la tabla", tipo},
                 {"corto", bueno.substr(0, bueno.size() - 9)},
                 {"solo la cabecera", bueno.substr(0, 10)}};
    for (const Caso &k : casos) {
        pon_fichero(ANTPERF_FICHERO_MT_PERFS, k.bytes);
        array_t *series = NULL;
        // Unlike a damaged block in a job file, a damaged installed table does not end the
        // program: the conversion starts with no series and notes the path in tablas_rehusadas.
        antperf_datos_t *d = antperf_inicia_conversion_tablas(CIERTO, FALSO, &series);
        EXPECT_EQ(arr_GetNumElementos(d->series_leidas), 0u) << k.que;
        ASSERT_EQ(arr_GetNumElementos(d->tablas_rehusadas), 1u) << k.que;
        EXPECT_STREQ(arr_GetCADENA(d->tablas_rehusadas, 0), ANTPERF_FICHERO_MT_PERFS);
        antperf_convierte_perfiles_antiguos(d, &series, guarda_informe);
    }
    // absent: the same
    vdir_borra_fichero(ANTPERF_FICHERO_MT_PERFS);
    array_t *series = NULL;
    antperf_datos_t *d = antperf_inicia_conversion_tablas(CIERTO, FALSO, &series);
    EXPECT_EQ(arr_GetNumElementos(d->tablas_rehusadas), 1u);
    antperf_convierte_perfiles_antiguos(d, &series, guarda_informe);
}

// The series of the three files go into one array, rolled, cold-formed and built-up in that order,
// and names must be unique across it.
TEST_F(TablasInstaladas, LaBibliotecaJuntaLasTresTablasYSoloInformaDeLoQueImporta)
{
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERLAM.1",
                tabla_fichero({{"IPE", 1, {{"100", doble_te(0.1, 0.055, 0.0041, 0.0057)}}},
                               {"IPE", 1, {{"120", doble_te(0.12, 0.064, 0.0044, 0.0063)}}}}));
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERCON.1", tabla_fichero({{"TC", 0, {{"100", tubo(0.1, 0.004)}}}}));
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERARM.1",
                tabla_fichero({{"ARMADAS EN DOBLE", 0, {{"IA500x300x10x15Z", te_armada(0.5, 0.3, 0.01, 0.015)}}}}));
    // The two numbers choose the tables by the ending of their names, here ".1".
    array_t *series = antperf_convierte_tablas_biblioteca(1, 1, guarda_informe);
    ASSERT_NE(series, nullptr);
    ASSERT_EQ(arr_GetNumElementos(series), 4u);
    const struct {
        const char *nombre;
        uint16_t tipo;
        std::vector<std::string> perfiles;
    } casos[] = {{"IPE", 0, {"IPE100"}},
                 {"IPE(2)", 0, {"IPE120"}},
                 {"TC", 15, {"TC100"}},
                 {"ARMADAS EN DOBLE", 10, {"IA500x300x10x15"}}};   // 16 characters of name, 15 of profile
    for (uint32_t i = 0; i < 4; i++) {
        const serie_t *s = (const serie_t *)arr_GetPuntero(series, i);
        EXPECT_STREQ(s->nombre, casos[i].nombre) << i;
        EXPECT_EQ(s->tipo_perfil, casos[i].tipo) << i;
        EXPECT_EQ(nombres(s), casos[i].perfiles) << i;
    }
    const serie_t *armada = (const serie_t *)arr_GetPuntero(series, 3);
    // The record holds 0.47 between flanges; with two of 0.015 the depth is 0.5 again.
    EXPECT_NEAR(serperf_dato_real(armada, 0, defperf_indice_tipo_dato_real(10, DATPERF_CANTO)), 0.5, 1e-12);
    // a renamed series is no matter for a library: no report
    EXPECT_EQ(s_mostrados, 0);
    EXPECT_FALSE(vdir_existe_fichero(ANTPERF_FICHERO_LISTADO));
    serperf_libera_series(&series);
}

// Damage in one table must not cost the others: the rolled series is converted and the report has
// a line for the cold-formed file.
TEST_F(TablasInstaladas, UnaTablaDanyadaSeDejaFueraConSuLineaYLasOtrasSeConvierten)
{
    const std::string lam = tabla_fichero({{"IPE", 1, {{"100", doble_te(0.1, 0.055, 0.0041, 0.0057)}}}});
    const std::string con = tabla_fichero({{"TC", 0, {{"100", tubo(0.1, 0.004)}, {"120", tubo(0.12, 0.004)}}}});
    std::string tipo_malo = con;
    // Offset 40 is 16 of header, 4 of version block, 2 of count, 16 of name and 2 of profile
    // count. Type 24 would be code 10 + 24 = 34, already the first built-up one.
    tipo_malo[16 + 4 + 2 + 18] = 24;   // the kind byte of the cold-formed series: 0..23
    struct Caso {
        const char *que;
        std::string bytes;
    } casos[] = {{"corta", con.substr(0, con.size() - 100)},
                 {"version 2", tabla_fichero({{"TC", 0, {{"100", tubo(0.1, 0.004)}}}}, 2)},
                 {"tipo fuera de la familia", tipo_malo},
                 {"mas perfiles que bytes", con.substr(0, 16 + 4 + 2 + 16) + u16(60000) + con.substr(16 + 4 + 2 + 18)}};
    for (const Caso &k : casos) {
        pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERLAM.1", lam);
        pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERCON.1", k.bytes);
        // A table with no series is valid. It keeps the third file from being refused as well, so
        // that the report speaks of MTPERCON.1 alone.
        pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERARM.1", tabla_fichero({}));
        // guarda_informe appends, so without this the text of the previous case could satisfy the
        // search and hide a missing line.
        s_informe.clear();
        s_mostrados = 0;
        array_t *series = antperf_convierte_tablas_biblioteca(1, 1, guarda_informe);
        ASSERT_NE(series, nullptr) << k.que;
        ASSERT_EQ(arr_GetNumElementos(series), 1u) << k.que;
        EXPECT_STREQ(((const serie_t *)arr_GetPuntero(series, 0))->nombre, "IPE");
        EXPECT_EQ(s_mostrados, 1) << k.que;
        EXPECT_NE(s_informe.find("La tabla de perfiles \\USR\\VELK\\BRALDEN\\MTPERCON.1 no se puede leer o esta "
                                 "danyada: no se ha convertido.\r\n ---\r\n"),
                  std::string::npos)
            << k.que << s_informe;
        serperf_libera_series(&series);
    }
    // nothing left to convert: no array
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERLAM.1", "corto");
    // MTPERCON.1 still has the damaged bytes of the last case and MTPERARM.1 is empty, so with the
    // rolled table cut short no series is left from any of the three.
    EXPECT_EQ(antperf_convierte_tablas_biblioteca(1, 1, NULL), nullptr);
}

TEST_F(TablasInstaladas, LosRepuestosSeRestauranAntesDeConvertir)
{
    // Number 2 has just the spare, which must take the place of the table; number 3 has both, and
    // then the table wins and the spare is deleted.
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERCON.2a", "repuesto");
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERLAM.3", "tabla");
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERLAM.3a", "repuesto");
    antperf_restaura_tablas();
    EXPECT_TRUE(vdir_existe_fichero("\\USR\\VELK\\BRALDEN\\MTPERCON.2"));
    EXPECT_FALSE(vdir_existe_fichero("\\USR\\VELK\\BRALDEN\\MTPERCON.2a"));
    // The lengths tell which content survived: 8 for "repuesto", 5 for "tabla".
    EXPECT_EQ(vdir_longitud_fichero("\\USR\\VELK\\BRALDEN\\MTPERCON.2"), 8);
    EXPECT_EQ(vdir_longitud_fichero("\\USR\\VELK\\BRALDEN\\MTPERLAM.3"), 5);
    EXPECT_FALSE(vdir_existe_fichero("\\USR\\VELK\\BRALDEN\\MTPERLAM.3a"));
}

TEST_F(TablasInstaladas, LaConversionDeBibliotecaPideLasTresTablasDeLasNormas)
{
    // The steel codes are shared by the whole program; they are kept here and put back at the end,
    // since they decide which numbered tables are looked for.
    const int32_t lam = DatMater.normaAceroLam, conf = DatMater.normaAceroConf;
    DatMater.normaAceroLam = 1;
    DatMater.normaAceroConf = 1;
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERLAM.1",
                tabla_fichero({{"IPE", 1, {{"100", doble_te(0.1, 0.055, 0.0041, 0.0057)}}}}));
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERCON.1", tabla_fichero({}));
    EXPECT_EQ(antperf_conversion_biblioteca(NULL), nullptr);   // no MTPERARM.1
    // Present but empty is enough: the condition is that the three files exist, not that each has
    // series.
    pon_fichero("\\USR\\VELK\\BRALDEN\\MTPERARM.1", tabla_fichero({}));
    array_t *series = antperf_conversion_biblioteca(NULL);
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(arr_GetNumElementos(series), 1u);
    serperf_libera_series(&series);
    DatMater.normaAceroLam = lam;
    DatMater.normaAceroConf = conf;
}

TEST_F(TablasInstaladas, LasConsultasDeLaConversionDeMiembros)
{
    pon_fichero(ANTPERF_FICHERO_MT_PERFS, mt_perfs({{"", 0, {}}}));
    array_t *series = NULL;
    antperf_datos_t *d = antperf_inicia_conversion_tablas(FALSO, FALSO, &series);
    // With the second argument FALSO at the start, old series numbers are taken as they are, 4
    // giving 4. With CIERTO, as in the test of MT_PERFS, they count from 1 and 3 gives 2.
    EXPECT_EQ(antperf_indice_serie_nueva(0, d, NULL), 0);
    EXPECT_EQ(antperf_indice_serie_nueva(4, d, NULL), 4);
    antperf_anyade_serie_leida(d, serperf_crea("_ERROR_", "", 10));
    ASSERT_EQ(arr_GetNumElementos(d->series_ref), 1u);
    // Adding a series to those read also adds its reference, with both names equal and not yet
    // marked as used by a member.
    const antperf_ref_serie_t *r = (const antperf_ref_serie_t *)arr_GetPuntero(d->series_ref, 0);
    EXPECT_STREQ(r->nombre_antiguo, "_ERROR_");
    EXPECT_STREQ(r->nombre_nuevo, "_ERROR_");
    EXPECT_FALSE(r->contiene_referencias);
    EXPECT_EQ(r->codigo_antiguo, 1);
    // a copy owns its names and profile references
    Conversion c = convierte(bloque({{0, 3, "UPN", {{"UPN", canal(0.1, 0.05)}, {"UPN", canal(0.12, 0.055)}}}}));
    antperf_ref_serie_t *copia =
        antperf_copia_referencia_serie((const antperf_ref_serie_t *)arr_GetPuntero(c.datos->tabla_referencias, 0));
    // The originals are done away with before the copy is read. This order is the point of the
    // test: a copy that shared a string or the array of profiles would now point to freed memory.
    termina(c);
    serperf_libera_series(&c.series);
    EXPECT_STREQ(copia->nombre_nuevo, "UPN");
    ASSERT_EQ(arr_GetNumElementos(copia->perfiles), 2u);
    const antperf_ref_perfil_t *p = (const antperf_ref_perfil_t *)arr_GetPuntero(copia->perfiles, 1);
    EXPECT_STREQ(p->nombre, "UPN(2)");
    EXPECT_STREQ(p->nombre_previo, "UPN");
    EXPECT_EQ(p->indice_nuevo, 1);
    antperf_libera_referencia_serie(copia);
    antperf_convierte_perfiles_antiguos(d, &series, NULL);
}

// The members that old references of a job file's tables give: the old
// section code of the series and the attributes the caller brings choose
// the pair; the profile is the converted one of the job's series (origin 1:
// the old series number is the job's index).  A reference beyond the tables
// gives none.
TEST_F(TablasAntiguas, UnaReferenciaDeLasTablasDeLaObraDaElMiembroDeSuCodigo)
{
    Conversion c = convierte(bloque({{0, 3, "UPN", {{"UPN100", canal(0.1, 0.05)}, {"UPN120", canal(0.12, 0.055)}}},
                                     {0, 1, "IPE", {{"IPE200", doble_te(0.2, 0.1, 0.0056, 0.0085)}}},
                                     {1, 0, "", {{"60.3x3", tubo(0.0603, 0.003)}}}}));
    ASSERT_NE(c.datos, nullptr);
    ASSERT_EQ(arr_GetNumElementos(c.series), 3u);
    separacion_t sep{0.02, 0.02};
    // Code 3 stands for two shapes, and the separation decides: without one the channels form a
    // box welded along its length, with one a box joined by a generic union. The same series
    // serves both rows.
    struct Caso {
        uint16_t serie, perfil;
        separacion_t *separacion;
        uint16_t tipo_perfil, tipo_pieza;
        bool soldada, union_generica;
    } casos[] = {
        {0, 1, NULL, DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_CAJON_SOLDADO, true, false},
        {0, 0, &sep, DEFPERF_CANAL_LAMINADA, PIEZAMET_DOBLE_EN_CAJON_CON_UNION_GENERICA, false, true},
        {1, 0, NULL, DEFPERF_DOBLETE_LAMINADA, PIEZAMET_SIMPLE, false, false},
        {2, 0, NULL, DEFPERF_TUBO_CIRCULAR_CONFORMADO, PIEZAMET_SIMPLE, false, false},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(std::to_string(k.serie) + "/" + std::to_string(k.perfil));
        miembro_metalico_t *m =
            pzmetold_crea(&c.series, k.serie, k.perfil, c.datos, NULL, NULL, NULL, NULL, k.separacion, NULL, NULL, NULL);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->perfil->tipo_perfil, k.tipo_perfil);
        EXPECT_EQ(m->tipo_pieza, k.tipo_pieza);
        // The job's own tables keep their numbering, so the old series and profile numbers must
        // come back unchanged.
        EXPECT_EQ(m->perfil->indice_serie, k.serie);
        EXPECT_EQ(m->perfil->indice_perfil, k.perfil);
        EXPECT_TRUE(pzmetstr_verifica_pieza(m));
        // Asserted, not just expected, because the lines below follow the pointer when the case
        // says it exists.
        ASSERT_EQ(m->sold_longit != NULL, k.soldada);
        if (k.soldada) {
            EXPECT_TRUE(m->sold_longit->continua);
        }
        ASSERT_EQ(m->union_generica != NULL, k.union_generica);
        if (k.union_generica) {
            EXPECT_EQ(m->union_generica->tipo, UNIONGEN_AUTOMATICA);
            EXPECT_EQ(m->union_generica->distancia_entre_enlaces, 0.0);
            ASSERT_NE(m->separacion, nullptr);
            EXPECT_EQ(m->separacion->separacion_inicial, 0.02);
        }
        pzmetstr_libera(m);
    }
    // Series 3 is one past the last (0 to 2), and in the next line profile 1 is one past the
    // single profile of series 1. Both give NULL and do not end the program.
    EXPECT_EQ(pzmetold_crea_de_tabla_antigua(&c.series, 3, 0, c.datos, NULL, NULL, NULL), nullptr);
    EXPECT_EQ(pzmetold_crea_de_tabla_antigua(&c.series, 1, 1, c.datos, NULL, NULL, NULL), nullptr);
    EXPECT_EQ(arr_GetNumElementos(c.series), 3u);   // nothing added to the job's series
    termina(c);
    serperf_libera_series(&c.series);
}

// References into the installed tables (origin 0) that the tables do not
// hold: the first adds the series "_ERROR_" (a built-up I of default data)
// to the job, every one lands on its profile 0, and the report flag is set;
// a conversion that admits undefined members gives none.
TEST_F(TablasInstaladas, UnaReferenciaQueNoEstaVaALaSerieDeError)
{
    // The table is readable but has no series after entry 0, so any reference into it is undefined
    // without the file being refused.
    pon_fichero(ANTPERF_FICHERO_MT_PERFS, mt_perfs({{"", 0, {}}}));
    // The same references are tried under both policies, with a new conversion each time because
    // the "_ERROR_" series and the flag stay in its state.
    for (BOOL admite : {FALSO, CIERTO}) {
        array_t *series = NULL;
        antperf_datos_t *d = antperf_inicia_conversion_tablas(admite, FALSO, &series);
        ASSERT_NE(d, nullptr);
        // Two different missing profiles: the second must reuse the "_ERROR_" series added for the
        // first, so the count below stays at 1 on both rounds.
        for (uint16_t perfil : {3, 7}) {
            miembro_metalico_t *m = pzmetold_crea_de_tabla_antigua(&series, 5, perfil, d, NULL, NULL, NULL);
            // Set under both policies, also when no member is given.
            EXPECT_TRUE(d->se_encontraron_indefinidos);
            if (admite) {
                EXPECT_EQ(m, nullptr);
                continue;
            }
            ASSERT_NE(m, nullptr);
            ASSERT_EQ(arr_GetNumElementos(series), 1u);
            const serie_t *s = (const serie_t *)arr_GetPuntero(series, 0);
            EXPECT_STREQ(s->nombre, "_ERROR_");
            EXPECT_EQ(s->tipo_perfil, DEFPERF_DOBLETE_ARMADA);
            EXPECT_STREQ(serperf_nombre_perfil(s, 0), "_ERROR_");
            EXPECT_EQ(m->perfil->indice_serie, 0);
            EXPECT_EQ(m->perfil->indice_perfil, 0);
            EXPECT_EQ(m->tipo_pieza, PIEZAMET_SIMPLE);
            pzmetstr_libera(m);
        }
        antperf_convierte_perfiles_antiguos(d, &series, NULL);
        serperf_libera_series(&series);
    }
}

}  // namespace

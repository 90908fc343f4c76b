// Old profile tables of job files: the block written here from its stored
// layout (not through the reader), read, converted into series, named,
// checked and reported; damaged blocks refused.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "antperf.h"
#include "defperf.h"
#include "prueba_bytes.h"
#include "perdefec.h"
#include "serperf.h"
#include "velkconf.h"
#include "velkio.h"

namespace {

// The old 22-value record by position: #0 Xso #1 Xse #2 Yno #3 Yso #4 Xno
// #5 Xne #6 Yne #7 Yse ... #12 flange, #13 web.
struct Registro {
    // The zero initialiser matters: each builder below fills just the positions its shape needs,
    // and bloque writes the others as 0.0.
    double v[22] = {};
};

struct PerfilViejo {
    std::string nombre;
    Registro r;
};

// tipo counts within its familia, and the pair gives the old code the tests ask for later: {1, 0}
// is code 10, {1, 17} is code 27 and {2, 4} is code 38.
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
    // Counts are 16 bits wide and come before their items, with no end mark. The refusal test
    // relies on this to announce more series or profiles than the bytes hold.
    std::string b = u16((unsigned)series.size());
    for (const SerieVieja &s : series) {
        // A series without profiles still writes its header with a count of 0, which is one of the
        // blocks to be refused.
        b += u16(s.familia) + u16(s.tipo) + cad(s.nombre) + u16((unsigned)s.perfiles.size());
        for (const PerfilViejo &p : s.perfiles) {
            b += cad(p.nombre);
            const double *v = p.r.v;
            // The stored order goes corner by corner, x and then y, while the record is indexed
            // otherwise. doble_te(0.2, 0.1, ...) thus stores 0.05, 0.1 four times over.
            for (double x : {v[0], v[3], v[1], v[7], v[4], v[2], v[5], v[6]}) b += f64(x);
            // Family 0 ends here with 15 values, 120 bytes a profile; the other families go on to
            // 22 values, 176 bytes.
            for (int k = 8; k <= 14; k++) b += f64(v[k]);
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
    Registro r;
    r.v[0] = r.v[1] = r.v[4] = r.v[5] = b / 2;
    r.v[2] = r.v[3] = r.v[6] = r.v[7] = h / 2;
    r.v[13] = e;
    r.v[12] = e1;
    // Area and inertias are fixed whatever the dimensions asked for. With h = 0.1, b = 0.055, e =
    // 0.0041 and e1 = 0.0057 the plates add up to about 9.9e-4, far from 28.5e-4, and the naming
    // test counts on that mismatch being noticed.
    r.v[11] = 28.5e-4;
    r.v[9] = 1940e-8;
    r.v[8] = 142e-8;
    r.v[10] = 6.98e-8;
    return r;
}

// A rolled channel of the pair code 3: h = 2 Yno, b = Xno.
Registro canal(double h, double b)
{
    Registro r;
    r.v[2] = r.v[3] = r.v[6] = r.v[7] = h / 2;
    // All four x positions hold the whole width here, not half of it as in doble_te.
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
    Registro r;
    // The height is split unevenly about the axis, but the two parts must add up to the side:
    // 0.035 + 0.015 = 0.05 for an L50.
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
    // Corners, area and inertias stay at zero, so the tube is described by its diameter and
    // thickness alone.
    Registro r;
    r.v[15] = D;
    r.v[13] = e;
    return r;
}

// What one reading of a block leaves. resto starts at -1 so that a test expecting 0 bytes left
// passes only if the reading really filled it in. The tests release series themselves.
struct Conversion {
    array_t *series = NULL;
    antperf_datos_t *datos = NULL;
    long resto = -1;
};

Conversion convierte(const std::string &b)
{
    Conversion c;
    // The lambda captures c by reference because the reader returns the reference data and hands
    // back the new series through its last argument. On a damaged block the process exits inside
    // this call, so the refusal tests run it within EXPECT_EXIT.
    c.datos = lee_de<antperf_datos_t *>(
        b, [&](FILE *f) { return antperf_inicia_conversion_obra(f, FALSO, &c.series); }, &c.resto);
    return c;
}

const serie_t *serie(const Conversion &c, uint32_t i) { return (const serie_t *)arr_GetPuntero(c.series, i); }

std::vector<std::string> nombres(const serie_t *s)
{
    std::vector<std::string> n;
    for (uint16_t i = 0; i < serperf_num_perfiles(s); i++) n.push_back(serperf_nombre_perfil(s, i));
    return n;
}

// Both indices are those of the old tables, not of the new series. A discarded profile keeps its
// entry, so s = 0, p = 1 is valid for a series that ended up with a single profile.
const antperf_ref_perfil_t *ref_perfil(const Conversion &c, uint32_t s, uint32_t p)
{
    const antperf_ref_serie_t *r = (const antperf_ref_serie_t *)arr_GetPuntero(c.datos->tabla_referencias, s);
    return (const antperf_ref_perfil_t *)arr_GetPuntero(r->perfiles, p);
}

// The report as it is handed to the user (empty when it is not shown).
std::string s_informe;
// File-level state, since the report callback is a plain function that receives just the file name
// and cannot carry a context.
int s_mostrados = 0;
void guarda_informe(const char *fichero)
{
    // The text is appended, so termina has to clear it beforehand. Reading in binary keeps the
    // \r\n pairs that the expected texts spell out.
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
    void SetUp() override
    {
        // Internacional is shared by the whole process: the previous language is kept and put
        // back, or later tests would run with this one.
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
    }
    void TearDown() override { Internacional.idioma = idioma_; }

private:
    int32_t idioma_ = 0;
};

// Runs the closing step of the conversion and returns the report text. Clearing the text and the
// counter first keeps one test's report out of the next. The tests read what they need from
// c.datos before calling this, and release the series afterwards.
std::string termina(Conversion &c)
{
    s_informe.clear();
    s_mostrados = 0;
    antperf_convierte_perfiles_antiguos(c.datos, &c.series, guarda_informe);
    return s_informe;
}

TEST_F(TablasAntiguas, LosNombresDeSeriesYPerfilesSalenUnicos)
{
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
    // Each row follows from a stored name. A repeated "UPN" gains "(2)"; "2UPN140" and "2xL50"
    // lose the mark of the pair; "100" takes the series name in front, while "IPE120" already has
    // it; an empty profile name becomes the series name. The unnamed fourth series is called "P4".
    // The second "IPE" becomes "IPE(2)", yet its profile is "IPE140", without the suffix.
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
    // The previous name is kept for a profile renamed because of a duplicate; the first "UPN",
    // which keeps its name, has a null pointer.
    EXPECT_STREQ(ref_perfil(c, 0, 1)->nombre_previo, "UPN");
    EXPECT_EQ(ref_perfil(c, 0, 0)->nombre_previo, nullptr);
    EXPECT_STREQ(ref_perfil(c, 2, 1)->nombre_previo, "L50");
    // IPE100 carries an IPE 200's properties: they are all computed instead
    EXPECT_EQ(ref_perfil(c, 1, 0)->tipo_error, ANTPERF_ERROR_DEFECTO);
    EXPECT_EQ(ref_perfil(c, 1, 0)->codigo_error, 10);
    // The flag belongs to the series and is indexed by datum, so the fault in IPE100 also marks
    // the area of IPE120 as computed.
    EXPECT_TRUE(arr_GetBOOL(serie(c, 1)->definidos_por_defecto, defperf_indice_tipo_dato_real(0, DATPERF_AREA)));
    // the renamed profiles and series are reported
    const std::string informe = termina(c);
    EXPECT_EQ(s_mostrados, 1);
    EXPECT_NE(informe.find("Nombre antiguo: \"IPE\".\r\nNombre nuevo: \"IPE(2)\"."), std::string::npos) << informe;
    EXPECT_NE(informe.find("Serie \"UPN\", perfil \"UPN(2)\":\r\nNombre anterior (\"UPN\").\r\n"), std::string::npos)
        << informe;
    // Putting the series name in front of "100" does not count as a renaming to be told to the
    // user.
    EXPECT_EQ(informe.find("perfil \"IPE100\":\r\nNombre anterior"), std::string::npos) << informe;
    serperf_libera_series(&c.series);
}

// A flagged datum holds the value computed from the profile's dimensions.
const double CALCULADO = -1.0;

TEST_F(TablasAntiguas, LosDatosDelRegistroViejoLleganAlTipoNuevo)
{
    Registro in = doble_te(0.2, 0.1, 0.0056, 0.0085);
    Registro t = tubo(0.1, 0.004);
    Registro cajon;   // built-up box (code 38): bv = 2 Ala + #17, bh = 2 Alma + #15
    // These four values give bv = 2 * 0.01 + 0.28 = 0.3 and bh = 2 * 0.008 + 0.184 = 0.2, expected
    // below as data 8 and 7.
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
    // Stored in radians. 70.2 is chosen because rounding to the nearest degree would give 70,
    // while the expected value is 71.
    omega.v[21] = 70.2 * M_PI / 180;
    Conversion c = convierte(bloque({{0, 1, "IPE", {{"200", in}}},
                                     {1, 0, "TC", {{"100", t}}},
                                     {2, 4, "CA", {{"300", cajon}}},
                                     {1, 17, "OM", {{"100", omega}}}}));
    ASSERT_EQ(arr_GetNumElementos(c.series), 4u);
    // dato identifies a datum independently of its place in a series; the loop turns it into the
    // index used by the profile type before reading. por_defecto is the flag expected for that
    // datum.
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
        // An assertion that stops the test, because the index computed next has meaning only for
        // the expected type.
        ASSERT_EQ(s->tipo_perfil, k.tipo);
        const uint16_t i = defperf_indice_tipo_dato_real(k.tipo, k.dato);
        array_t *datos = NULL;
        serperf_perfil(s, 0, NULL, &datos, NULL);
        // The expected value is computed from the converted profile's own data, so the list must
        // be destroyed after this line and not before.
        const double esperado = k.valor == CALCULADO ? perdefec_valor_por_defecto(k.tipo, k.dato, datos) : k.valor;
        arr_Destruir(datos);
        EXPECT_NEAR(serperf_dato_real(s, 0, i), esperado, 1e-12) << k.serie << " " << k.dato;
        EXPECT_EQ(arr_GetBOOL(s->definidos_por_defecto, i), k.por_defecto) << k.serie << " " << k.dato;
    }
    // The old code stays available by old series index although the new series have their own type
    // numbers, here 13 and 23.
    EXPECT_EQ(antperf_codigo_antiguo_serie(c.datos->tabla_referencias, 2), 38);
    EXPECT_EQ(antperf_codigo_antiguo_serie(c.datos->tabla_referencias, 3), 27);
    // nothing here needs the user: no report is shown
    EXPECT_EQ(termina(c), "");
    EXPECT_EQ(s_mostrados, 0);
    serperf_libera_series(&c.series);
}

TEST_F(TablasAntiguas, UnaSerieSinPerfilValidoRecibeElPerfilPorDefecto)
{
    // web thicker than the flange width: every I fails its dimension check
    Conversion c = convierte(bloque({{0, 1, "HEB", {{"100", doble_te(0.1, 0.01, 0.02, 0.005)},
                                                    {"120", doble_te(0.12, 0.012, 0.02, 0.005)}}},
                                     {0, 1, "IPN", {{"80", doble_te(0.08, 0.042, 0.0039, 0.0059)},
                                                    {"100", doble_te(0.1, 0.1, 0.2, 0.0068)}}}}));
    const serie_t *heb = serie(c, 0);
    // Neither profile can be kept (webs of 0.02 against widths of 0.01 and 0.012), and a series
    // may not end up empty: it gets one profile, named after the series.
    EXPECT_EQ(nombres(heb), std::vector<std::string>{"HEB"});
    // The default measures 0.15 by 0.1, taken from neither of the rejected heights, 0.1 and 0.12.
    EXPECT_NEAR(serperf_dato_real(heb, 0, defperf_indice_tipo_dato_real(0, 0)), 0.15, 1e-12);
    EXPECT_NEAR(serperf_dato_real(heb, 0, defperf_indice_tipo_dato_real(0, 1)), 0.1, 1e-12);
    EXPECT_EQ(nombres(serie(c, 1)), std::vector<std::string>{"IPN80"});
    // Both old profiles must lead to the substitute at index 0, so that references in the job
    // still find a profile.
    for (uint16_t p : {0, 1}) {
        EXPECT_EQ(antperf_indice_perfil_nuevo(c.datos->tabla_referencias, 0, p), 0);
        EXPECT_EQ(ref_perfil(c, 0, p)->tipo_error, ANTPERF_ERROR_COTAS);
    }
    EXPECT_EQ(ref_perfil(c, 0, 0)->codigo_error, 4);
    EXPECT_EQ(antperf_indice_perfil_nuevo(c.datos->tabla_referencias, 1, 0), 0);
    // The rejected "100" (web 0.2, width 0.1) is redirected to the surviving IPN80, which is also
    // index 0.
    EXPECT_EQ(antperf_indice_perfil_nuevo(c.datos->tabla_referencias, 1, 1), 0);
    const std::string informe = termina(c);
    EXPECT_NE(informe.find("Serie \"HEB\":\r\nLa serie no tenia ningun perfil valido"), std::string::npos) << informe;
    EXPECT_NE(informe.find("Serie \"IPN\", perfil \"IPN100\":\r\nUn espesor, pliegue o rigidizador no deja espacio en "
                           "una cota.\r\nLas referencias al perfil pasan al perfil \"IPN80\".\r\n ---"),
              std::string::npos)
        << informe;
    // rfind with position 0 can match only at the start, so this checks that the report opens with
    // its title.
    EXPECT_EQ(informe.rfind("CONVERSION DE LAS TABLAS DE PERFILES ANTIGUAS\r\n", 0), 0u);
    serperf_libera_series(&c.series);
}

TEST_F(TablasAntiguas, UnTuboSinHuecoSeAdelgazaYSeDice)
{
    Conversion c = convierte(bloque({{1, 0, "TC", {{"100", tubo(0.1, 0.06)}, {"60", tubo(0.06, 0.003)}}}}));
    const serie_t *s = serie(c, 0);
    // A thickness of 0.06 exceeds the radius of 0.05; the corrected 0.0495 stays just under it.
    // The second tube, 0.003 against a radius of 0.03, must come through unchanged.
    EXPECT_NEAR(serperf_dato_real(s, 0, defperf_indice_tipo_dato_real(15, 6)), 0.0495, 1e-12);
    EXPECT_NEAR(serperf_dato_real(s, 1, defperf_indice_tipo_dato_real(15, 6)), 0.003, 1e-12);
    const std::string informe = termina(c);
    EXPECT_NE(informe.find("Serie \"TC\", perfil \"TC100\":\r\nEl espesor de 60.0 mm no deja hueco en el tubo: se "
                           "toma un espesor de 49.5 mm."),
              std::string::npos)
        << informe;
    // A tube that needed no correction is not mentioned at all.
    EXPECT_EQ(informe.find("TC60"), std::string::npos);
    serperf_libera_series(&c.series);
}

TEST_F(TablasAntiguas, UnBloqueVacioNoDaSeries)
{
    Conversion c = convierte(u16(0));
    // A count of zero is valid input, not damage: the two bytes are consumed and both pointers
    // stay null, so there is nothing to finish or release.
    EXPECT_EQ(c.datos, nullptr);
    EXPECT_EQ(c.series, nullptr);
    EXPECT_EQ(c.resto, 0);
}

TEST_F(TablasAntiguas, UnBloqueDanyadoSeRehusa)
{
    const std::string bueno = bloque({{0, 1, "IPE", {{"200", doble_te(0.2, 0.1, 0.0056, 0.0085)}}},
                                      {1, 0, "TC", {{"100", tubo(0.1, 0.004)}}}});
    // Cuts the block at 0, 7, 14... bytes, never at its full length. As the values take 8 bytes,
    // steps of 7 make the cuts fall at different places inside them.
    for (size_t n = 0; n < bueno.size(); n += 7)
        EXPECT_EXIT(convierte(bueno.substr(0, n)), testing::ExitedWithCode(4), "") << n;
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
             Registro r = doble_te(0.2, 0.1, 0.0056, 0.0085);
             // The block keeps its right length and counts, so just a check of the value itself
             // can refuse it.
             r.v[9] = std::numeric_limits<double>::quiet_NaN();
             return bloque({{0, 1, "IPE", {{"200", r}}}});
         }()},
    };
    for (const Caso &k : casos) EXPECT_EXIT(convierte(k.bytes), testing::ExitedWithCode(4), "") << k.que;
}

}  // namespace

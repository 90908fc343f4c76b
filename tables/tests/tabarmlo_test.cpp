// The slab reinforcement options file of a design code: its bytes, every
// field count it was ever written with and the defaults of what a shorter
// file lacks, damaged values, and the rounding of bar lengths by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "prueba_informes.h"
#include "tabarmlo.h"

namespace {

// The lines of the file in their order: the text of a value line, or the
// texts of a flag set and clear.  Comments in UTF-8 here, single bytes of
// the Windows ANSI code page in the file.
const struct {
    // For a value line, si is a printf format and no is null; for a flag line both are finished
    // texts. The number of %lf in a line must equal the number of reals that campos gives at the
    // same index.
    const char *si, *no;
} LINEAS[] = {
        {"%lf;\t\t\tPorcentaje de armadura en una direccion respecto a la necesaria en la otra\n", nullptr},
        {"%lf;\t\t\tPorcentaje en una dirección respecto a la otra cuando no se necesita en esta\n", nullptr},
        {"%lf;\t\t\tCuantia geométrica mínima en la cara inferior (losas normales)\n", nullptr},
        {"%lf;\t\t\tCuantia geométrica mínima en la cara superior (losas normales)\n", nullptr},
        {"%lf;\t\t\tCuantia geométrica mínima total en una dirección (losas normales)\n", nullptr},
        {"%lf;\t\t\tCuantia mecánica mínima en la cara traccionada\n", nullptr},
        {"%lf;\t\t\tDecalaje de la ley de momentos (veces el canto útil).\n", nullptr},
        {"%lf, %lf;\t\tDistancia de la primera superficie y Separación entre barras (punzonamiento).\n", nullptr},
        {"%lf, %lf, %lf;\tTérmino constante, término de canto y término límite para dimensionado en primera superficie\n", nullptr},
        {"%lf, %lf, %lf;\tReductor de fcv en 1ª superficie, término de cuantía y límite de cuantía\n", nullptr},
        {"%lf, %lf, %lf;\tTérmino constante, término de canto y término límite para tensión máxima en primera superficie\n", nullptr},
        {"%lf;\t\t\tFactor de fcv para tensión máxima en primera superficie\n", nullptr},
        {"%lf, %lf;\t\tDistancia entre superficies consecutivas y separación entre barras.\n", nullptr},
        {"%lf, %lf, %lf;\tTérmino constante, término de canto y término límite para dimensionado en restantes superficies\n", nullptr},
        {"%lf, %lf, %lf;\tReductor de fcv en restantes superficies, término de cuantía y límite de cuantía.\n", nullptr},
        {"%lf, %lf, %lf;\tTérmino constante, término de canto y término límite para tensión máxima en restantes superficies\n", nullptr},
        {"%lf;\t\t\tFactor de fcv para tensión máxima en restantes superficies\n", nullptr},
        {"1;\t\t\tConsiderar la torsión en el dimensionado de la losa\n", "0;\t\t\tNo considerar la torsión en el dimensionado de la losa\n"},
        {"%lf, %lf;\t\tPorcentaje mínimo de negativos en extremo\n", nullptr},
        {"%lf, %lf;\t\tPorcentaje mínimo de negativos en vano central\n", nullptr},
        {"%lf, %lf;\t\tPorcentaje mínimo de positivos\n", nullptr},
        {"%lf;\t\t\tPorcentaje mínimo de luz libre en negativos\n", nullptr},
        {"1;\t\t\tReducir cuantia mecanica minima en losas\n", "0;\t\t\tNo reducir cuantia mecanica minima en losas\n"},
        {"1;\t\t\tReducir cuantia mecanica minima en abacos\n", "0;\t\t\tNo reducir cuantia mecanica minima en abacos\n"},
        {"1;\t\t\tReducir cuantia mecanica minima en nervios\n", "0;\t\t\tNo reducir cuantia mecanica minima en nervios\n"},
        {"%lf, %lf;\t\tRecubrimiento superior e inferior en losas normales\n", nullptr},
        {"%lf, %lf;\t\tRecubrimiento superior e inferior en reticular\n", nullptr},
        {"1;\t\t\tDetallar montaje en losas\n", "0;\t\t\tNo detallar montaje en losas\n"},
        {"1;\t\t\tDetallar montaje en reticular\n", "0;\t\t\tNo detallar montaje en reticular\n"},
        {"1;\t\t\tDetallar montaje en abacos\n", "0;\t\t\tNo detallar montaje en abacos\n"},
        {"%lf;\t\t\tLongitud maxima de una barra\n", nullptr},
        {"%lf;\t\t\tCuantia geométrica mínima de tracción (losas normales)\n", nullptr},
        {"%lf;\t\t\tRedondeo longitud barras (metros)\n", nullptr},
        {"%lf;\t\t\tCuantia geométrica mínima en la cara inferior (losas cimentacion)\n", nullptr},
        {"%lf;\t\t\tCuantia geométrica mínima en la cara superior (losas cimentacion)\n", nullptr},
        {"%lf;\t\t\tCuantia geométrica mínima de tracción (losas cimentacion)\n", nullptr},
        {"%lf;\t\t\tCuantia geométrica mínima total en una dirección (losas cimentacion)\n", nullptr},
        {"%lf, %lf;\t\tRecubrimiento superior e inferior en losas de cimentación\n", nullptr},
        {"1;\t\t\tDisponer patillas constructivas\n", "0;\t\t\tNo disponer patillas constructivas\n"},
};

// UTF-8 letters of the Latin-1 range to their single ANSI bytes.
std::string ansi(const std::string &u)
{
    std::string r;
    for (size_t i = 0; i < u.size(); i++) {
        const unsigned char c = u[i];
        // A lead byte of the form 110xxxxx starts a two-byte letter. For ó, C3 B3, the low bits
        // give (03 << 6) | 33 = F3, the single byte wanted. This holds up to U+00FF; a letter
        // beyond that would lose its high bits in the cast.
        if ((c & 0xE0) == 0xC0 && i + 1 < u.size()) {
            r += char(((c & 0x1F) << 6) | (u[i + 1] & 0x3F));
            i++;
        } else {
            r += char(c);
        }
    }
    return r;
}

// The fields of each line: its reals or its flag.
struct Campo {
    // These point into the record given to campos, so a Campo is usable only while that record
    // lives, and writing through it changes the record.
    std::vector<double *> reales;
    int *bandera = nullptr;
};
// Must keep the order of LINEAS: index i here and there is the same line of the file, 39 in all.
// Everything below that fills, prints or compares a record goes through this list, so a new field
// needs an entry in both places.
std::vector<Campo> campos(tablaArm_t &t)
{
    auto p = [](punzonamiento_losas_t &x) {
        return std::vector<Campo>{{{&x.distancia, &x.separacion}},
                                  {{&x.dim_constante, &x.dim_canto, &x.dim_limite}},
                                  {{&x.reductor_fcv, &x.termino_cuantia, &x.limite_cuantia}},
                                  {{&x.tmax_constante, &x.tmax_canto, &x.tmax_limite}},
                                  {{&x.factor_fcv_tmax}}};
    };
    std::vector<Campo> c = {{{&t.porcentaje_otra_direccion}}, {{&t.porcentaje_sin_necesidad}},
                            {{&t.cuantia_geom_min_inf}},      {{&t.cuantia_geom_min_sup}},
                            {{&t.cuantia_geom_min_total}},    {{&t.cuantia_mec_min_traccionada}},
                            {{&t.decalaje}}};
    for (auto &x : p(t.punz_primera)) c.push_back(x);
    for (auto &x : p(t.punz_restantes)) c.push_back(x);
    // Leaves reales empty and sets bandera; a non-null bandera is how the other helpers recognise
    // a flag line.
    auto flag = [](int *b) { Campo x; x.bandera = b; return x; };
    c.push_back(flag(&t.considerar_torsion));
    c.push_back({{&t.neg_min_extremo[0], &t.neg_min_extremo[1]}});
    c.push_back({{&t.neg_min_centro[0], &t.neg_min_centro[1]}});
    c.push_back({{&t.pos_min[0], &t.pos_min[1]}});
    c.push_back({{&t.luz_libre_neg_min}});
    c.push_back(flag(&t.reducir_cuantia_mecanica_minima_losas));
    c.push_back(flag(&t.reducir_cuantia_mecanica_minima_abacos));
    c.push_back(flag(&t.reducir_cuantia_mecanica_minima_nervios));
    c.push_back({{&t.recub_losas[0], &t.recub_losas[1]}});
    c.push_back({{&t.recub_reti[0], &t.recub_reti[1]}});
    c.push_back(flag(&t.detallar_montaje_losas));
    c.push_back(flag(&t.detallar_montaje_reti));
    c.push_back(flag(&t.detallar_montaje_abacos));
    c.push_back({{&t.longitud_maxima}});
    c.push_back({{&t.cuantia_geom_min_traccion}});
    c.push_back({{&t.redondeo_longitud}});
    c.push_back({{&t.cuantia_geom_min_inf_cim}});
    c.push_back({{&t.cuantia_geom_min_sup_cim}});
    c.push_back({{&t.cuantia_geom_min_traccion_cim}});
    c.push_back({{&t.cuantia_geom_min_total_cim}});
    c.push_back({{&t.recub_losas_cim[0], &t.recub_losas_cim[1]}});
    c.push_back(flag(&t.disponer_patillas_constructivas));
    return c;
}

// A record whose every value differs: reals 0.75, 1.00, 1.25 ... in the
// file's order, flags alternately clear and set.
tablaArm_t registro_distinto()
{
    tablaArm_t t{};
    // Raised before each use, so the first real is 0.75. Quarters are exact in binary and need two
    // decimals, so they pass through the six decimals of %lf without loss.
    double v = 0.5;
    int b = 0;
    for (Campo &c : campos(t)) {
        for (double *r : c.reales) *r = (v += 0.25);
        // The first flag, torsion, gets 0 and the eighth and last, patillas, gets 1. The damaged
        // file test below relies on both values.
        if (c.bandera != nullptr) *c.bandera = (b++ % 2);
    }
    return t;
}

// The bytes of the first n lines of a record, after the count `cuenta`.
std::string bytes(tablaArm_t t, int n, int cuenta)
{
    // The count is given apart from the number of lines, so that a test can write a file whose
    // count and contents disagree.
    std::string r = std::to_string(cuenta) + ";\t\t\tNumero de campos\n";
    std::vector<Campo> c = campos(t);
    for (int i = 0; i < n; i++) {
        char b[512];
        // Three values are always handed to snprintf; a format with fewer %lf ignores the rest, so
        // one call serves lines of one, two or three reals.
        double v[3] = {0, 0, 0};
        for (size_t k = 0; k < c[i].reales.size(); k++) v[k] = *c[i].reales[k];
        if (c[i].bandera != nullptr) snprintf(b, sizeof b, "%s", *c[i].bandera ? LINEAS[i].si : LINEAS[i].no);
        else snprintf(b, sizeof b, LINEAS[i].si, v[0], v[1], v[2]);
        r += ansi(b);
    }
    return r;
}

class OpcionesLosas : public PruebaRegistro {
protected:
    std::string ruta(int norma) const
    {
        // The design code number is the file's extension in two digits: code 3 gives OPCLOSAS.N03.
        char n[64];
        snprintf(n, sizeof n, "usr/VELK/BRALDEN/OPCLOSAS.N%02d", norma);
        return unidad.en(n);
    }
    tablaArm_t lee(int norma)
    {
        // Starts from zeros, so a field the reader leaves alone shows up as 0 in the comparison
        // and the table pointers start null.
        tablaArm_t t{};
        tabarmlo_inicializa(&t, norma);
        return t;
    }
    // The values of a record, one text a line of the file.
    static std::vector<std::string> valores(tablaArm_t a)
    {
        std::vector<std::string> r;
        for (Campo &c : campos(a)) {
            std::string s;
            // Six decimals, as in the file, so two records compare equal when they would be
            // written alike. A mismatch then shows the line it belongs to.
            for (double *x : c.reales) s += std::to_string(*x) + " ";
            if (c.bandera != nullptr) s += std::to_string(*c.bandera);
            r.push_back(s);
        }
        return r;
    }
};

TEST_F(OpcionesLosas, BytesDelFicheroCompletoYVuelta)
{
    // Writes a full record, checks the file byte by byte against the text built here, then reads
    // it back into another record.
    tablaArm_t t = registro_distinto();
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
    tabarmlo_graba_opciones(&t, 3);
    const std::string escrito = UnidadPrueba::lee(ruta(3));
    EXPECT_EQ(escrito, bytes(t, 39, 39));
    EXPECT_NE(escrito.find("Separaci\xf3n"), std::string::npos);   // single bytes, not UTF-8
    EXPECT_NE(escrito.find("1\xaa superficie"), std::string::npos);
    // Lines end in a bare line feed, on every platform.
    EXPECT_EQ(escrito.find('\r'), std::string::npos);

    tablaArm_t u = lee(3);
    EXPECT_EQ(valores(u), valores(t));
    EXPECT_EQ(u.losasSup, nullptr);
    EXPECT_EQ(u.punzCim, nullptr);
    EXPECT_EQ(registro(), "");

    // Reading the options leaves the table slots as they are.
    tabla_armado_t *marca = reinterpret_cast<tabla_armado_t *>(&u);
    // Any non-null address will do as a mark: it is compared below and not followed by this test.
    u.retiInf = marca;
    tabarmlo_lee_opciones(&u, 3);
    EXPECT_EQ(u.retiInf, marca);
}

// Each count the file was ever written with: the lines it holds read as
// written, the others take their defaults; a count outside the list reads
// the lines of the next smaller listed count after its report.
TEST_F(OpcionesLosas, CadaCuentaDeCamposYSusValoresPorDefecto)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
    const tablaArm_t t = registro_distinto();
    // The foundation values missing from a short file are taken from these values of the normal
    // slabs, not from constants.
    const double inf = t.cuantia_geom_min_inf, total = t.cuantia_geom_min_total, tracc = t.cuantia_geom_min_traccion;
    struct {
        // The two differ for counts outside the list: 20 reads 18 lines and 36 reads 33. 12 lies
        // below the smallest listed count and reads 17, more than it says.
        int cuenta, lineas_leidas;
        bool informa;
    } casos[] = {{17, 17, false}, {18, 18, false}, {22, 22, false}, {25, 25, false}, {27, 27, false},
                 {30, 30, false}, {31, 31, false}, {32, 32, false}, {33, 33, false}, {37, 37, false},
                 {38, 38, false}, {39, 39, false}, {20, 18, true},  {36, 33, true},  {12, 17, true}};
    // Each code takes another path through the defaults: 5 has covers of 1.5 and 3.0 and has
    // patillas on, 6 shares only the 1.5, and 2 takes the general values 2.5, 5.0 and off.
    for (int norma : {5, 6, 2}) {
        for (const auto &c : casos) {
            // What the record must hold: the written lines, then the defaults.
            tablaArm_t d = t;
            const int n = c.lineas_leidas;
            if (n < 18) d.considerar_torsion = 1;
            if (n < 19) {
                d.neg_min_extremo[0] = d.neg_min_extremo[1] = 0.15;
                d.neg_min_centro[0] = d.neg_min_centro[1] = 0.25;
                d.pos_min[0] = 0.75, d.pos_min[1] = 0.6;
                d.luz_libre_neg_min = 0.2;
            }
            if (n < 23)
                d.reducir_cuantia_mecanica_minima_losas = d.reducir_cuantia_mecanica_minima_abacos =
                    d.reducir_cuantia_mecanica_minima_nervios = 1;
            if (n < 26) {
                const double r = norma == 3 || norma == 5 || norma == 6 || norma == 7 ? 1.5 : 2.5;
                d.recub_losas[0] = d.recub_losas[1] = r;
                d.recub_reti[0] = d.recub_reti[1] = 2.5;
            }
            if (n < 28) d.detallar_montaje_losas = d.detallar_montaje_reti = d.detallar_montaje_abacos = 0;
            if (n < 31) d.longitud_maxima = 12.0;
            if (n < 32) d.cuantia_geom_min_traccion = 0.0;
            if (n < 33) d.redondeo_longitud = 0.05;
            if (n < 34) {
                d.cuantia_geom_min_inf_cim = inf;
                d.cuantia_geom_min_sup_cim = inf;   // the bottom face's value, not the top one's
                // With fewer than 32 lines the normal traction ratio is itself missing and
                // defaults to 0, and the foundation one follows it. With 32 or 33 lines it copies
                // the value read.
                d.cuantia_geom_min_traccion_cim = n < 32 ? 0.0 : tracc;
                d.cuantia_geom_min_total_cim = total;
            }
            if (n < 38) d.recub_losas_cim[0] = d.recub_losas_cim[1] = norma == 5 ? 3.0 : 5.0;
            if (n < 39) d.disponer_patillas_constructivas = norma == 5 ? 1 : 0;
            // The file holds at least the lines read and what its count says.
            const int escritas = std::max(n, std::min(c.cuenta, 39));
            UnidadPrueba::escribe(ruta(norma), bytes(t, escritas, c.cuenta));
            if (c.informa) ignora_informes(1);
            // The log grows through the whole loop, so a report of this case is seen as a longer
            // log, not as a non-empty one.
            const std::string antes = registro();
            tablaArm_t r = lee(norma);
            EXPECT_EQ(valores(r), valores(d)) << "cuenta " << c.cuenta << " norma " << norma;
            EXPECT_EQ(registro().size() > antes.size(), c.informa) << "cuenta " << c.cuenta;
        }
    }
}

TEST_F(OpcionesLosas, ValoresDanyadosDelFichero)
{
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
    const tablaArm_t t = registro_distinto();
    std::string completo = bytes(t, 39, 39);
    // Works on its own copy of the text, so the cases do not disturb each other. Skipping i line
    // ends also passes the count line: i = 1 lands on the first value line, and 33 on the rounding
    // step. The new text must bring its own line end.
    auto linea = [&](std::string b, int i, const std::string &nueva) {   // line i (1-based) replaced
        size_t p = 0;
        for (int k = 0; k < i; k++) p = b.find('\n', p) + 1;
        return b.replace(p, b.find('\n', p) + 1 - p, nueva);
    };
    struct {
        const char *nombre;
        std::string fichero;
        // The damaged value takes its default, 0.05 for the step, 12.0 for the length and 1 for
        // torsion, while the other fields keep what the file says.
        double redondeo, longitud;
        int patillas, torsion;
        // Null for the cut last line: the text stops just after the digit 1, so the value is still
        // complete and is read as 1 without a message.
        const char *informe;   // a text of the report, or none
    } casos[] = {
        {"paso 0", linea(completo, 33, "0.000000;\t\t\tRedondeo longitud barras (metros)\n"), 0.05, t.longitud_maxima, 1, 0,
         "OPCLOSAS.N01"},
        {"paso negativo", linea(completo, 33, "-0.050000;\n"), 0.05, t.longitud_maxima, 1, 0, "OPCLOSAS.N01"},
        {"longitud 0", linea(completo, 31, "0;\n"), t.redondeo_longitud, 12.0, 1, 0, "OPCLOSAS.N01"},
        {"bandera 2", linea(completo, 18, "2;\t\t\tConsiderar\n"), t.redondeo_longitud, t.longitud_maxima, 1, 1,
         "v == 0 || v == 1"},
        {"ultima linea cortada", completo.substr(0, completo.rfind("1;") + 1), t.redondeo_longitud, t.longitud_maxima, 1,
         0, nullptr},
    };
    for (const auto &c : casos) {
        UnidadPrueba::escribe(ruta(1), c.fichero);
        // Clears the message boxes of the previous case, since the count of shown boxes is checked
        // below.
        plat_caja_reinicia();
        ignora_informes(2);
        tablaArm_t r = lee(1);
        EXPECT_DOUBLE_EQ(r.redondeo_longitud, c.redondeo) << c.nombre;
        EXPECT_DOUBLE_EQ(r.longitud_maxima, c.longitud) << c.nombre;
        EXPECT_EQ(r.disponer_patillas_constructivas, c.patillas) << c.nombre;
        EXPECT_EQ(r.considerar_torsion, c.torsion) << c.nombre;
        // A report may arrive as a message box or in the log, and either one is accepted.
        if (c.informe != nullptr)
            EXPECT_TRUE(prueba_informado(c.informe) || registro().find(c.informe) != std::string::npos) << c.nombre;
        else
            EXPECT_EQ(plat_caja_num_mostradas(), 0) << c.nombre << prueba_cajas();
    }
    // A file that ends before its last value is refused with the read error.
    UnidadPrueba::escribe(ruta(1), completo.substr(0, completo.rfind("1;")));
    // Here the text is cut before the digit, so the last value is missing altogether. The reader
    // ends the process with code 4, so the call is made in a child process by EXPECT_EXIT.
    EXPECT_EXIT(lee(1), testing::ExitedWithCode(4), "");
}

TEST_F(OpcionesLosas, RedondeoDeLongitudesDeBarras)
{
    tablaArm_t t{};
    t.longitud_maxima = 12.0;
    t.redondeo_longitud = 0.05;
    struct {
        // Lengths go up to the next multiple of the step, unless they exceed one by no more than
        // 0.001. With 0.05, 3.4305 gives 3.45 and 3.401 stays at 3.40, but 3.4011 gives 3.45. With
        // 0.25, 0.3 gives 0.5. The same margin lets 12.0005 become 12.0 without a report.
        double paso, antes, despues;
    } casos[] = {
        {0.05, 3.4305, 3.45}, {0.05, 3.4005, 3.40}, {0.05, 11.99, 12.0}, {0.05, 12.0005, 12.0},
        {0.05, 3.45, 3.45},   {0.05, 3.401, 3.40},  {0.05, 3.4011, 3.45}, {0.10, 2.05, 2.1},
        {0.25, 0.3, 0.5},
    };
    for (const auto &c : casos) {
        t.redondeo_longitud = c.paso;
        double l = c.antes;
        tabarmlo_redondea_longitud(&l, &t);
        // Compared with a small tolerance, because multiples of 0.05 or 0.10 are not exact in
        // binary.
        EXPECT_NEAR(l, c.despues, 1e-12) << c.paso << " " << c.antes;
    }
    EXPECT_EQ(registro(), "");

    // Beyond the longest bar: reported, and the longest bar.
    double l = 12.5;
    // Set again because the loop left the step of its last case, 0.25.
    t.redondeo_longitud = 0.05;
    ignora_informes(1);
    tabarmlo_redondea_longitud(&l, &t);
    EXPECT_DOUBLE_EQ(l, 12.0);
    EXPECT_NE(registro().find("*longitud <= maxima + 0.001"), std::string::npos);

    // The longest bar of a code, from its file.
    std::filesystem::create_directories(unidad.en("usr/VELK/BRALDEN"));
    tablaArm_t o = registro_distinto();
    // Unlike the default of 12.0, so the answer below shows that the length came from the file of
    // code 4.
    o.longitud_maxima = 9.5;
    tabarmlo_graba_opciones(&o, 4);
    EXPECT_DOUBLE_EQ(tabarmlo_longitud_maxima(4), 9.5);
}

TEST(RecubrimientosLosas, ParSegunElTipoDeLosa)
{
    tablaArm_t t{};
    // Six different numbers, so that a swapped top and bottom or a wrong pair would show in the
    // results.
    t.recub_losas[0] = 2.0, t.recub_losas[1] = 2.5;          // top, bottom
    t.recub_reti[0] = 3.0, t.recub_reti[1] = 3.5;
    t.recub_losas_cim[0] = 5.0, t.recub_losas_cim[1] = 7.0;
    struct caso {
        // 'R' takes the waffle pair and 'L' the normal or foundation pair according to cim.
        // Another letter gives -1.0 for both covers, a value no real cover has.
        char tipo;
        BOOL cim;
        double sup, inf;
    } casos[] = {
        {'R', FALSO, 3.0, 3.5}, {'R', CIERTO, 3.0, 3.5},     // waffles: their pair whatever the flag
        {'L', CIERTO, 5.0, 7.0}, {'L', FALSO, 2.0, 2.5},
        {'X', FALSO, -1.0, -1.0}, {'X', CIERTO, -1.0, -1.0},
    };
    for (const caso &c : casos) {
        EXPECT_EQ(tabarmlo_recubrimiento_superior(&t, c.tipo, c.cim), c.sup) << c.tipo << c.cim;
        EXPECT_EQ(tabarmlo_recubrimiento_inferior(&t, c.tipo, c.cim), c.inf) << c.tipo << c.cim;
    }
}

}  // namespace

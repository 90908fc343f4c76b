// The base-plate dimensioning configuration: the built-in defaults, the
// installation's file taking their place, the record's stored form byte for
// byte (a maximum stored only when its ratio is limited), damaged records
// refused naming the file, and the checks of the record's rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "configpl.h"
#include "prueba_informes.h"
#include "velkdir.h"
#include "velkio.h"

namespace {

const char *const RUTA = "/CONFIGPL.BIN";

// Writes the record and returns the bytes found in the file. The file stays on disk, so a later
// lee() reads what the last graba() to RUTA left there.
std::string graba(const configpl_t *c, const char *ruta = RUTA)
{
    vdir_crea_ruta(ruta, FALSO);
    FILE *fp = lc_fopen(ruta, "wb", "prueba", __LINE__);
    configpl_graba(c, fp);
    lc_fclose(fp);
    FILE *lf = lc_fopen(ruta, "rb", "prueba", __LINE__);
    std::string r;
    // An int and not a char, so that a 0xFF byte is not taken for the end of the file.
    int c2;
    while ((c2 = fgetc(lf)) != EOF) r.push_back((char)c2);
    lc_fclose(lf);
    return r;
}

void escribe(const std::string &bytes)
{
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    if (!bytes.empty()) lc_fwrite(bytes.data(), 1, bytes.size(), fp, "prueba", __LINE__);
    lc_fclose(fp);
}

configpl_t *lee(void)
{
    FILE *fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    configpl_t *c = configpl_lee(fp);
    // The reader must consume exactly one record; a byte left over would mean it and the writer
    // disagree on the layout.
    EXPECT_EQ(fgetc(fp), EOF);
    lc_fclose(fp);
    return c;
}

// Low byte first, and u32 puts the low half first: 0x40000000 becomes 00 00 00 40.
std::string u16(uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
std::string u32(uint32_t v) { return u16((uint16_t)v) + u16((uint16_t)(v >> 16)); }
std::string d(double v)
{
    char c[8];
    memcpy(c, &v, 8);
    return std::string(c, 8);
}

array_t *lista(std::initializer_list<double> v)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (double x : v) arr_AnyadirDouble(a, x);
    return a;
}

// Lists {0.4, 0.6}, {0.2}, {0.1, 0.15, 0.3}; unlimited ratio without
// stiffeners, 25 with them.
configpl_t *pequena(void)
{
    configpl_t *c = configpl_crea_por_defecto();
    // The record owns its lists, so the default ones are destroyed before their pointers are
    // replaced; configpl_libera later frees the new ones.
    for (array_t *a : {c->longitudes_anclaje, c->dimensiones_placa, c->altura_rigidizadores}) arr_Destruir(a);
    c->longitudes_anclaje = lista({0.4, 0.6});
    c->dimensiones_placa = lista({0.2});
    c->altura_rigidizadores = lista({0.1, 0.15, 0.3});
    c->limitado_ancho_sin_rigidizar = FALSO;
    // Has to be zero while the ratio is unlimited: the check reports a maximum left without its
    // limit.
    c->maximo_ancho_espesor_sin_rigidizar = 0.0;
    c->maximo_ancho_espesor_rigidizado = 25.0;
    return c;
}

// Version, three lists each with a 32-bit count, then the two limit flags. The first flag is 0 and
// no maximum follows it; the second is 1 and is followed by 25.0. In all 74 bytes, with the second
// list starting at byte 22.
const std::string BYTES_PEQUENA = u16(0) + u32(2) + d(0.4) + d(0.6) + u32(1) + d(0.2) + u32(3) + d(0.1) + d(0.15) +
                                  d(0.3) + u16(0) + u16(1) + d(25.0);

}  // namespace

TEST(ConfigPlacas, SinFicheroDeLaInstalacionValenLosValoresIncorporados)
{
    configpl_t *c = configpl_lee_por_defecto();
    ASSERT_EQ(arr_GetNumElementos(c->longitudes_anclaje), 18u);
    EXPECT_EQ(arr_GetDouble(c->longitudes_anclaje, 14), 1.0);
    EXPECT_EQ(arr_GetDouble(c->longitudes_anclaje, 17), 1.3);
    ASSERT_EQ(arr_GetNumElementos(c->dimensiones_placa), 16u);
    EXPECT_EQ(arr_GetDouble(c->dimensiones_placa, 12), 0.7);
    EXPECT_EQ(arr_GetDouble(c->dimensiones_placa, 15), 1.0);
    ASSERT_EQ(arr_GetNumElementos(c->altura_rigidizadores), 10u);
    EXPECT_EQ(arr_GetDouble(c->altura_rigidizadores, 9), 0.5);
    EXPECT_TRUE(c->limitado_ancho_sin_rigidizar);
    EXPECT_EQ(c->maximo_ancho_espesor_sin_rigidizar, 20.0);
    EXPECT_EQ(c->maximo_ancho_espesor_rigidizado, 30.0);
    // The built-in values must satisfy the same rules as an edited record, hence no report.
    EXPECT_TRUE(prueba_informes([&] { configpl_comprueba(c); }).empty());
    configpl_libera(c);
}

TEST(ConfigPlacas, SeGrabaYSeLeeByteAByteYElFicheroDeLaInstalacionManda)
{
    configpl_t *c = pequena();
    EXPECT_EQ(graba(c), BYTES_PEQUENA);
    configpl_t *l = lee();
    EXPECT_FALSE(l->limitado_ancho_sin_rigidizar);
    EXPECT_EQ(l->maximo_ancho_espesor_sin_rigidizar, 0.0);
    EXPECT_EQ(graba(l), BYTES_PEQUENA);
    configpl_t *copia = configpl_copia(l);
    // Released before the copy is written, so a copy that shared lists with its source would show
    // up in the next line.
    configpl_libera(l);
    EXPECT_EQ(graba(copia), BYTES_PEQUENA);
    configpl_libera(copia);

    // From here the built-in defaults must give way to this file, whose lists differ from them in
    // length and content.
    graba(c, CONFIGPL_FICHERO);
    configpl_t *nueva = configpl_lee_por_defecto();   // a new job's: the installation's
    EXPECT_EQ(graba(nueva), BYTES_PEQUENA);
    configpl_libera(nueva);
    configpl_libera(c);
}

TEST(ConfigPlacas, UnRegistroDanadoSeRechazaConElErrorDeLectura)
{
    // In this style the child process runs the test again from its start, repeating the escribe()
    // that prepares the damaged file.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string version = BYTES_PEQUENA, cuenta = BYTES_PEQUENA;
    version.replace(0, 2, u16(1));
    // Bytes 2 to 5 hold the count of the first list. 0x40000000 doubles would take 8 GiB, a size
    // that wraps to 0 in 32 bits, so the count has to be refused before it is used.
    cuenta.replace(2, 4, u32(0x40000000));
    for (const std::string &b : {version, cuenta, BYTES_PEQUENA.substr(0, BYTES_PEQUENA.size() - 3)}) {
        escribe(b);
        EXPECT_EXIT(lee(), testing::ExitedWithCode(4), "CONFIGPL.BIN") << b.size();
    }
}

TEST(ConfigPlacas, LaComprobacionSenalaCadaReglaRota)
{
    // Each row breaks one rule of a valid record: no empty list, strictly rising values (0.15
    // twice is refused), a first value that is not too small, and lengths under ten metres. The
    // 10.0 still rises after 0.4, so just the upper bound can catch it.
    struct Caso {
        const char *que;
        void (*rompe)(configpl_t *);
    } casos[] = {
        {"lista vacia", [](configpl_t *c) { arr_Reducir(c->dimensiones_placa, 0); }},
        {"no crece", [](configpl_t *c) { arr_SetDouble(c->altura_rigidizadores, 2, 0.15); }},
        {"primer valor", [](configpl_t *c) { arr_SetDouble(c->longitudes_anclaje, 0, 0.0005); }},
        {"diez metros", [](configpl_t *c) { arr_SetDouble(c->longitudes_anclaje, 1, 10.0); }},
        {"maximo sin limite", [](configpl_t *c) { c->maximo_ancho_espesor_sin_rigidizar = 3.0; }},
        {"rigidizado menor", [](configpl_t *c) {
             // With both ratios limited, the unstiffened maximum may not exceed the stiffened one:
             // 28 against 25.
             c->limitado_ancho_sin_rigidizar = CIERTO;
             c->maximo_ancho_espesor_sin_rigidizar = 28.0;
         }},
    };
    for (const Caso &k : casos) {
        // A new record for each row, so that one broken rule cannot hide whether the next is
        // detected.
        configpl_t *c = pequena();
        k.rompe(c);
        EXPECT_FALSE(prueba_informes([&] { configpl_comprueba(c); }).empty()) << k.que;
        configpl_libera(c);
    }
}

// The installation's file damaged or of another version: one report naming
// it, the built-in defaults, and no further report in the same run.
TEST(ConfigPlacas, UnFicheroDeLaInstalacionDanadoDaLosValoresIncorporados)
{
    std::string version = BYTES_PEQUENA, sin_subir = BYTES_PEQUENA, maximo = BYTES_PEQUENA;
    version.replace(0, 2, u16(1));
    // 22 bytes are the version (2), the count (4) and two doubles (16); they are rebuilt with the
    // lengths swapped and the rest is kept.
    sin_subir = u16(0) + u32(2) + d(0.6) + d(0.4) + BYTES_PEQUENA.substr(22);   // anchorage lengths that fall
    // The last 8 bytes are the stiffened maximum. The layout stays intact, so this record is
    // refused for its value.
    maximo.replace(maximo.size() - 8, 8, d(4.0));
    const std::string casos[] = {version, sin_subir, maximo, BYTES_PEQUENA.substr(0, BYTES_PEQUENA.size() - 3),
                                 BYTES_PEQUENA + "x"};
    int informes = 0;
    for (const std::string &b : casos) {
        vdir_crea_ruta(CONFIGPL_FICHERO, FALSO);
        FILE *fp = lc_fopen(CONFIGPL_FICHERO, "wb", "prueba", __LINE__);
        lc_fwrite(b.data(), 1, b.size(), fp, "prueba", __LINE__);
        lc_fclose(fp);
        configpl_t *c = nullptr;
        const std::vector<std::string> cajas = prueba_informes([&] { c = configpl_lee_por_defecto(); });
        for (const std::string &t : cajas) EXPECT_NE(t.find("dimplac.bin"), std::string::npos) << t;
        // Added up over all five files: the first one gives the report and the other four must
        // fall back to the defaults in silence.
        informes += (int)cajas.size();
        ASSERT_NE(c, nullptr);
        // 18 lengths and a ratio of 30, against 2 and 25 in the damaged file, show that nothing of
        // it was kept.
        EXPECT_EQ(arr_GetNumElementos(c->longitudes_anclaje), 18u) << b.size();
        EXPECT_EQ(c->maximo_ancho_espesor_rigidizado, 30.0) << b.size();
        configpl_libera(c);
    }
    EXPECT_EQ(informes, 1);
    // the bytes of a whole record give it back
    configpl_t *bien = configpl_de_bytes((const unsigned char *)BYTES_PEQUENA.data(), BYTES_PEQUENA.size());
    ASSERT_NE(bien, nullptr);
    EXPECT_EQ(graba(bien), BYTES_PEQUENA);
    configpl_libera(bien);
}

// The record from its fields, the assignment of what differs, and the
// installation's file written in one piece.
TEST(ConfigPlacas, SeCreaSeAsignaYSeGrabaComoLaDeLaInstalacion)
{
    array_t *l = lista({0.4, 0.6}), *dm = lista({0.2}), *h = lista({0.1, 0.15, 0.3});
    configpl_t *c = configpl_crea(l, dm, h, FALSO, 0.0, CIERTO, 25.0);
    // If the record kept the caller's list instead, a third length would appear in the bytes
    // compared next.
    arr_AnyadirDouble(l, 0.9);   // the record holds copies
    EXPECT_EQ(graba(c), BYTES_PEQUENA);
    configpl_t *destino = configpl_crea_por_defecto();
    // The result tells whether anything was changed, so a repeated assignment answers FALSO.
    EXPECT_EQ(configpl_asigna(c, destino), CIERTO);
    EXPECT_EQ(graba(destino), BYTES_PEQUENA);
    EXPECT_EQ(configpl_asigna(c, destino), FALSO);   // nothing left to copy
    // The difference is 0.00005, so the assignment finds nothing to do and the target keeps its
    // 0.20005.
    arr_SetDouble(destino->dimensiones_placa, 0, 0.20005);   // within 0.0001: the same list
    EXPECT_EQ(configpl_asigna(c, destino), FALSO);

    configpl_graba_instalacion(c);
    std::string temporal = CONFIGPL_FICHERO;
    // Same path with the extension exchanged: the temporary file must be gone once the
    // installation's file is written.
    temporal.replace(temporal.rfind('.'), std::string::npos, ".TM$");
    EXPECT_FALSE(vdir_existe_fichero(temporal.c_str()));
    configpl_t *nueva = configpl_lee_por_defecto();
    EXPECT_EQ(graba(nueva), BYTES_PEQUENA);
    for (configpl_t *x : {c, destino, nueva}) configpl_libera(x);
    // The lists passed to configpl_crea still belong to the caller and are destroyed apart from
    // the records.
    for (array_t *a : {l, dm, h}) arr_Destruir(a);
}

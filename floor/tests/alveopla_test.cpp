// Tests of the hollow-core library: the type file of every version, its
// binary form, the refused files, the manufacturers file of every version,
// the four maintenance passes on fixture folders, and the lookups.
#include "alvfab.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "arrayfich.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"
#include "velkbin.h"
#include "velkio.h"
#include "velktxt.h"

namespace fs = std::filesystem;

namespace {

// Writes a file of the suite's drive through the text writers.
void escribe_con(const std::string &ruta_suite, const std::function<void(FILE *)> &escribe)
{
    FILE *f = lc_fopen(ruta_suite.c_str(), "wb", "prueba", __LINE__);
    escribe(f);
    lc_fclose(f);
}

// The text of a type file of version v as the layout gives it, with fixed
// values: one plate type (block k value j is 10 (k + 1) + j) and one
// negative-bending entry.
struct texto_tipo_t {
    // Default layout version. The writer produces version 5, so text built with the defaults can
    // be compared byte for byte with a saved file.
    int version = 5;
    std::string nombre = "PLACA 30";
    int norma = 1;
    // These switches count only in the versions that know them: completa from 2, tipos and
    // flexiones from 3, independientes from 5. With an older version texto_tipo ignores them.
    bool tipos = true, flexiones = true, independientes = true, editable = false, completa = true;
    // The defaults stay outside what the maintenance passes touch: 400 is above the 300 mm limit
    // for special widths, and a layer of 5 is not the 0 that the conversion pass looks for. A test
    // changes one field to make one fault.
    int especial = 400, entregaMin = 8, entregaMax = 20, capa = 5;
    // These equal what the block formula gives in block 0: 10 + 3 = 13, 10 + 7 = 17 and 10 + 8 =
    // 18. Changing one of them alters a single value of the file.
    double fisurada = 13, cortante1 = 17, cortante2 = 18;
};

// One integer line: number, tab, semicolon, label, CR LF. u16(30, "Canto total (cm)") gives "30",
// a tab and "; Canto total (cm)".
std::string u16(int v, const char *etiqueta) { return std::to_string(v) + "\t; " + etiqueta + "\r\n"; }
std::string real(double v, const char *etiqueta)
{
    char b[64];
    // Two number formats, because the result is compared as bytes: from about 1 upwards six fixed
    // decimals, so 13 becomes "13.000000"; below that the short form, so 0.42 stays "0.42" and 0
    // becomes "0".
    if (std::fabs(v) >= 0.999999) snprintf(b, sizeof b, "%f", v);
    else snprintf(b, sizeof b, "%g", v);
    return std::string(b) + "\t; " + etiqueta + "\r\n";
}

// The result serves both as input for the reader and as the expected output of the writer, so a
// change of a label, a space or a line end here breaks the comparisons with saved files.
std::string texto_tipo(const texto_tipo_t &t)
{
    std::string s = u16(t.version, "Version de alveoplacas");
    // The concrete code line exists from version 4. \xF3 is a single byte in the file, not a UTF-8
    // pair, and the escape ends there because n is not a hexadecimal digit.
    if (t.version >= 4) s += u16(t.norma, "Norma de hormig\xF3n");
    s += t.nombre + "\r\n";
    s += u16(30, "Canto total (cm)") + u16(t.capa, "Espesor capa de compresion (cm)") + u16(1200, "Ancho placa (mm)") +
         u16(t.especial, "Anchos minimo de la placa especial (mm)") + real(0.42, "Peso propio (Tm / m2)") +
         real(0.12, "Volumen de hormigon (m3 / m2)") + u16(t.entregaMin, "Entrega minima (cm)") +
         u16(t.entregaMax, "Entrega maxima (cm)") + u16(5, "Entrega lateral (cm)") +
         u16(1, "Indice del Hormigon de la placa") + u16(2, "Indice del Hormigon capa juntas") +
         u16(0, "Indice del Acero negativos");
    if (t.version >= 5)
        s += t.independientes ? "Independientes nervio y forjado\r\n" : "NO independientes nervio y forjado\r\n";
    // Before version 3 the file has no words about the tables, so both tables must follow whatever
    // the flags say. A version 2 text with tipos false still contains TN1.
    const bool tipos = t.version < 3 || t.tipos, flexiones = t.version < 3 || t.flexiones;
    if (t.version >= 3) {
        s += t.tipos ? "Existen tipos placas\r\n" : "NO existen tipos placas\r\n";
        s += t.flexiones ? "Existen flexiones negativas\r\n" : "NO existen flexiones negativas\r\n";
    }
    const char *ef[9] = {"Momento Ultimo (mKp / m)", "Momento Fisuracion (mKp / m)", "Rigidez Total (m2Mp / m)",
                         "Rigidez Fisurada (m2Mp / m)", "Momento Servicio Segun Ambiente I (mKp / m)",
                         "Momento Servicio Segun Ambiente II (mKp / m)", "Momento Servicio Segun Ambiente III (mKp / m)",
                         "Cortante Ultimo  I (Kp / m)", "Cortante Ultimo  II (Kp / m)"};
    if (tipos) {
        s += "1\t\r\nTN1\r\n";
        // Three bending blocks of nine values each, in the order of ef. Block 2, value 6 is 10 * 3
        // + 6 = 36, the number comprueba_leido looks for in the third service moment.
        for (int k = 0; k < 3; k++) {
            s += "; Flexion Positiva o Negativa\r\n";
            for (int j = 0; j < 9; j++) {
                double v = 10.0 * (k + 1) + j;
                // The three values a test may set all lie in the first block: cracked stiffness at
                // position 3 and the two shears at 7 and 8.
                if (k == 0 && j == 3) v = t.fisurada;
                if (k == 0 && j == 7) v = t.cortante1;
                if (k == 0 && j == 8) v = t.cortante2;
                s += real(v, ef[j]);
            }
        }
    }
    if (flexiones) {
        s += "1\t\r\n; Flexion Negativa\r\n" + u16(8, "Indice Diametro I") + u16(10, "Indice Diametro II") +
             u16(150, "Separacion (mm)");
        const char *en[7] = {"Momento Ultimo Seccion Tipo (mKp / m)", "Momento Ultimo Seccion Maciza (mKp / m)",
                             "Momento Fisuracion (mKp / m)", "Rigidez Total (m2Mp / m)", "Rigidez Fisurada (m2Mp / m)",
                             "Cortante Ultimo I (Kp / m)", "Cortante Ultimo II (Kp / m)"};
        // Values 100 to 106, so the two shears, at positions 5 and 6, are 105 and 106. The check
        // pass test quotes the 105 in its expected message.
        for (int j = 0; j < 7; j++) s += real(100.0 + j, en[j]);
    }
    s += t.editable ? "Alveoplaca Editable\r\n" : "Alveoplaca NO Editable\r\n";
    if (t.version >= 2) s += t.completa ? "Alveoplaca Completa\r\n" : "Alveoplaca Incompleta\r\n";
    return s;
}

class Alveoplacas : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        carpeta_ = unidad.en("usr/VELK/ALVEOPLA.n01");
        fs::create_directories(carpeta_);
    }
    void TearDown() override
    {
        // The error handler is registered outside the fixture and would outlive the test. The one
        // that PaseDeComprobacion installs writes to a vector local to that test, so it must be
        // gone before another test reads a library.
        alveopla_registra_muestra_errores(NULL);
        PruebaFicherosObra::TearDown();
    }
    // A file of the library folder (system path), its folders made.
    fs::path en(const std::string &relativa)
    {
        fs::path p = carpeta_ / relativa;
        // Only the parent is made, not the last component: en("D/E.alv") creates D, but en("D")
        // does not. A test that needs an empty folder has to create it itself.
        fs::create_directories(p.parent_path());
        return p;
    }
    void tipo(const std::string &relativa, const texto_tipo_t &t) { prueba_escribe_bytes(en(relativa).string(), texto_tipo(t)); }
    // FABRICAN.FAB of version 5 with the manufacturers {name, folder, keys}.
    struct fab_t {
        std::string nombre, directorio;
        std::vector<std::string> claves;
    };
    void fabricantes(const std::vector<fab_t> &fabs)
    {
        // Layout of version 5: the version, the number of manufacturers, then for each one its
        // name, seven free lines, its folder, the number of keys and a record per key.
        std::string s = u16(5, "Version fabricantes alveoplacas") + std::to_string(fabs.size()) + "\t\r\n";
        for (const fab_t &f : fabs) {
            s += f.nombre + "\r\nL1\r\nL2\r\nL3\r\nL4\r\nL5\r\nL6\r\nL7\r\n" + f.directorio + "\r\n" +
                 std::to_string(f.claves.size()) + "\t\r\n";
            // A record has three lines: key, completeness word and type name. The name is left
            // empty here, which reads back as a null name.
            for (const std::string &c : f.claves) s += c + "\r\nAlveoplaca Completa\r\n\r\n";
        }
        prueba_escribe_bytes(en("FABRICAN.FAB").string(), s);
    }
    // Reads FABRICAN.FAB into a new array that the caller releases with
    // alveopla_libera_fabricantes. The same call also runs a maintenance pass when its marker file
    // is in the folder, so the markers have to be written before it.
    array_t *lee_fabricantes(BOOL *bien = nullptr)
    {
        array_t *a = arr_CrearPunteros();
        BOOL b = alveopla_fabricantes(a, FALSO, 1);
        if (bien) *bien = b;
        return a;
    }
    // The manufacturer still belongs to the array: the pointer is valid until the array is
    // released and must not be released separately.
    static const fabricante_t *fab(const array_t *a, uint32_t i) { return (const fabricante_t *)arr_GetPuntero(a, i); }
    // Copies the keys in list order. The order matters to the callers, since some passes rebuild
    // and sort the list.
    static std::vector<std::string> claves(const fabricante_t *f)
    {
        std::vector<std::string> r;
        for (uint32_t i = 0; i < arr_GetNumElementos(f->alveoplacas); i++) r.push_back(alveopla_clave(f->alveoplacas, i));
        return r;
    }
    // Every file of the library folder with its bytes.
    std::map<std::string, std::string> contenido()
    {
        // A snapshot keyed by path, so comparing two of them shows files added, removed or
        // changed. Marker files are included, and a test whose pass deletes one has to allow for
        // it.
        std::map<std::string, std::string> m;
        for (const auto &e : fs::recursive_directory_iterator(carpeta_))
            if (e.is_regular_file()) m[e.path().string()] = prueba_contenido(e.path().string());
        return m;
    }
    fs::path carpeta_;
};

// Checks the fields that are the same in every version; those that depend on the version are left
// to the caller. A failed ASSERT here leaves this function but not the test that called it.
void comprueba_leido(const alveoplaca_t &a, const texto_tipo_t &t)
{
    EXPECT_STREQ(a.nombre, t.nombre.c_str());
    EXPECT_EQ(a.canto_total_cm, 30);
    EXPECT_EQ(a.anchos_minimo_placa_especial_mm, t.especial);
    EXPECT_DOUBLE_EQ(a.peso_propio_Tm_m2, 0.42);
    EXPECT_DOUBLE_EQ(a.volumen_hormigon_m3_m2, 0.12);
    EXPECT_EQ(a.entrega_maxima_cm, t.entregaMax);
    EXPECT_EQ(a.indice_hormigon_juntas, 2);
    // The table must be known to exist and to hold its single entry before that entry is
    // dereferenced.
    ASSERT_NE(a.tipos_placas, nullptr);
    ASSERT_EQ(arr_GetNumElementos(a.tipos_placas), 1u);
    const tipo_nervio_t *tn = (const tipo_nervio_t *)arr_GetPuntero(a.tipos_placas, 0);
    EXPECT_STREQ(tn->nombre, "TN1");
    EXPECT_DOUBLE_EQ(tn->flexion[2].momento_servicio_mKp[2], 36.0);
    // Compared with the field of t rather than with 18, so the check also holds for a text whose
    // shear was changed.
    EXPECT_DOUBLE_EQ(tn->flexion[0].cortante_ultimo_Kp[1], t.cortante2);
    ASSERT_NE(a.flexiones_negativas, nullptr);
    ASSERT_EQ(arr_GetNumElementos(a.flexiones_negativas), 1u);
    const flexion_negativa_t *fn = (const flexion_negativa_t *)arr_GetPuntero(a.flexiones_negativas, 0);
    EXPECT_EQ(fn->indice_diametro[1], 10);
    EXPECT_EQ(fn->separacion_mm, 150);
    EXPECT_DOUBLE_EQ(fn->cortante_ultimo_Kp[1], 106.0);
}

TEST_F(Alveoplacas, CadaVersionDelFicheroDeTipo)
{
    for (int v = 1; v <= 5; v++) {
        SCOPED_TRACE(testing::Message() << "version " << v);
        texto_tipo_t t;
        // Values that differ from what the reader assumes when a version lacks the line, which are
        // code 1 and complete. A value taken from the file can thus be told from a default one.
        t.version = v, t.norma = 3, t.completa = false;
        prueba_escribe_bytes(en("t.alv").string(), texto_tipo(t));
        alveoplaca_t a;
        alveopla_inicializa(&a);
        ASSERT_TRUE(alveopla_lee(&a, "t", NULL, "\\usr\\VELK\\ALVEOPLA.n01", 7));
        comprueba_leido(a, t);
        // Versions 1 to 3 have no line for the concrete code and read as 1; from version 4 the 3
        // of the file must arrive.
        EXPECT_EQ(a.normaHorm, v >= 4 ? 3 : 1);
        EXPECT_EQ(a.independientes_nervio_forjado, v >= 5 ? CIERTO : FALSO);
        EXPECT_EQ(a.completa, v >= 2 ? FALSO : CIERTO);
        EXPECT_FALSE(a.editable);
        // The code can also be asked of the file by its full path, without loading the type, and
        // must follow the same rule for old versions.
        EXPECT_EQ(alveopla_norma_fichero("\\usr\\VELK\\ALVEOPLA.n01\\t.alv", FALSO), v >= 4 ? 3 : 1);
        alveopla_libera_datos(&a);
    }
}

TEST_F(Alveoplacas, GrabarDaElTextoYSeLeeIgual)
{
    texto_tipo_t t;
    prueba_escribe_bytes(en("a.alv").string(), texto_tipo(t));
    alveoplaca_t a;
    alveopla_inicializa(&a);
    ASSERT_TRUE(alveopla_lee(&a, "a", NULL, "\\usr\\VELK\\ALVEOPLA.n01", 1));
    ASSERT_TRUE(alveopla_graba(&a, NULL, "b", "\\usr\\VELK\\ALVEOPLA.n01"));
    // The file was read from text and written again, so equal bytes prove that no value, label or
    // line end is lost on the way.
    EXPECT_EQ(prueba_contenido(en("b.alv").string()), texto_tipo(t));
    // Tables absent: both words say so and no table follows.
    alveopla_libera_tablas(&a);
    ASSERT_TRUE(alveopla_graba(&a, NULL, "c", "\\usr\\VELK\\ALVEOPLA.n01"));
    texto_tipo_t sin = t;
    // Both flags go off together: negative bending without plate types would be refused on
    // reading, as FicherosRechazados shows.
    sin.tipos = sin.flexiones = false;
    EXPECT_EQ(prueba_contenido(en("c.alv").string()), texto_tipo(sin));
    alveoplaca_t c;
    alveopla_inicializa(&c);
    ASSERT_TRUE(alveopla_lee(&c, "c", NULL, "\\usr\\VELK\\ALVEOPLA.n01", 1));
    // A table the file declares absent stays a null pointer, not an empty array. Code that walks
    // the tables has to test for null first.
    EXPECT_EQ(c.tipos_placas, nullptr);
    EXPECT_EQ(c.flexiones_negativas, nullptr);
    alveopla_libera_datos(&c);
    alveopla_libera_datos(&a);
}

TEST_F(Alveoplacas, FormaBinariaIdaYVuelta)
{
    texto_tipo_t t;
    prueba_escribe_bytes(en("a.alv").string(), texto_tipo(t));
    alveoplaca_t a;
    alveopla_inicializa(&a);
    ASSERT_TRUE(alveopla_lee(&a, "a", NULL, "\\usr\\VELK\\ALVEOPLA.n01", 4));
    const char *ruta = "\\usr\\VELK\\ALVEOPLA.n01\\a.bin";
    // The same function writes and reads, and its third argument chooses: CIERTO writes the
    // record, FALSO fills it.
    escribe_con(ruta, [&](FILE *f) { EXPECT_TRUE(alveopla_fichero(&a, f, CIERTO, CIERTO)); });
    const std::string bytes = prueba_contenido(en("a.bin").string());
    // version 5, code 1, the name, ...
    ASSERT_GE(bytes.size(), 14u);
    // Three little-endian 16-bit numbers: 5, 1 and the name length 8. The explicit length 6 is
    // needed because the zero bytes would otherwise end the string after its first byte.
    EXPECT_EQ(bytes.substr(0, 6), std::string("\x05\x00\x01\x00\x08\x00", 6));
    EXPECT_EQ(bytes.substr(6, 8), "PLACA 30");
    alveoplaca_t b;
    alveopla_inicializa(&b);
    FILE *f = lc_fopen(ruta, "rb", "prueba", __LINE__);
    EXPECT_TRUE(alveopla_fichero(&b, f, FALSO, CIERTO));
    // The reader must stop exactly where the writer did; a byte left over would mean that the two
    // directions disagree on the layout.
    EXPECT_EQ(fgetc(f), EOF);
    lc_fclose(f);
    comprueba_leido(b, t);
    EXPECT_EQ(b.independientes_nervio_forjado, CIERTO);
    // A plate type count the file cannot hold is refused before reading on.
    std::string roto = bytes;
    // The count 1 in four bytes, the name length 3 in two and the three letters make 9 bytes. The
    // name is part of the pattern so that another 1 in the file is not taken for the count.
    const size_t pos = roto.find(std::string("\x01\x00\x00\x00\x03\x00TN1", 9));
    ASSERT_NE(pos, std::string::npos);
    // Offset 3 is the highest byte of the little-endian count, which changes from 1 to 0x10000001,
    // over 268 million types.
    roto[pos + 3] = '\x10';
    prueba_escribe_bytes(en("a.bin").string(), roto);
    alveoplaca_t c;
    alveopla_inicializa(&c);
    // Starts as CIERTO so that the later check proves the call itself returned false.
    BOOL bien = CIERTO;
    f = lc_fopen(ruta, "rb", "prueba", __LINE__);
    // prueba_informes runs the call and returns the reports raised during it, so the test can
    // count them and look for the file name.
    const std::vector<std::string> cajas = prueba_informes([&] { bien = alveopla_fichero(&c, f, FALSO, CIERTO); });
    lc_fclose(f);
    EXPECT_FALSE(bien);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], testing::HasSubstr("a.bin"));
    // A refused count must leave no half-made table behind, and the record must still be fit for
    // alveopla_libera_datos.
    EXPECT_EQ(c.tipos_placas, nullptr);
    alveopla_libera_datos(&c);
    alveopla_libera_datos(&b);
    alveopla_libera_datos(&a);
}

// Two kinds of refusal: files that exist but break the format, and a folder that does not exist.
// Each has to return false and raise a report, and the record is released normally afterwards.
TEST_F(Alveoplacas, FicherosRechazados)
{
    struct caso {
        const char *que;
        texto_tipo_t t;
    } casos[2];
    casos[0].que = "flexiones negativas sin tipos de placas";
    // flexiones stays true, so the file says that there are no plate types but that there are
    // negative bendings, a combination the reader rejects.
    casos[0].t.tipos = false;
    casos[1].que = "version posterior";
    // One above the newest version. The text itself has the version 5 layout, so only the number
    // can cause the refusal.
    casos[1].t.version = 6;
    for (const caso &k : casos) {
        SCOPED_TRACE(k.que);
        prueba_escribe_bytes(en("r.alv").string(), texto_tipo(k.t));
        alveoplaca_t a;
        alveopla_inicializa(&a);
        BOOL bien = CIERTO;
        const std::vector<std::string> cajas =
            prueba_informes([&] { bien = alveopla_lee(&a, "r", NULL, "\\usr\\VELK\\ALVEOPLA.n01", 1); });
        EXPECT_FALSE(bien);
        EXPECT_THAT(cajas, testing::Contains(testing::HasSubstr("r.alv")));
        if (k.t.version == 5) {   // read up to the words: both tables end null
            EXPECT_EQ(a.tipos_placas, nullptr);
            EXPECT_EQ(a.flexiones_negativas, nullptr);
        }
        alveopla_libera_datos(&a);
    }
    // A type listed whose file is missing: reported, no table, false.
    fabricante_t *f = alveopla_crea_fabricante();
    // With a manufacturer given, the folder comes from its directorio and the path argument is
    // NULL. No folder NADIE exists in the library.
    f->directorio = cad_duplica("NADIE");
    arr_AnyadirPuntero(f->alveoplacas, alveopla_crea_alveoplaca_fab("FALTA", NULL, NULL));
    alveoplaca_t a;
    alveopla_inicializa(&a);
    BOOL bien = CIERTO;
    EXPECT_EQ(prueba_informes([&] { bien = alveopla_lee(&a, "FALTA", f, NULL, 1); }).size(), 1u);
    EXPECT_FALSE(bien);
    alveopla_libera_datos(&a);
    // Nor can a type be written where its folder is missing.
    alveopla_inicializa(&a);
    EXPECT_EQ(prueba_informes([&] { bien = alveopla_graba(&a, f, "NUEVA", NULL); }).size(), 1u);
    EXPECT_FALSE(bien);
    alveopla_libera_datos(&a);
    alveopla_libera_fabricante(f);
}

// Writes the manufacturers file as each version lays it out, reads it, and saves it again. Old
// layouts must load with sensible defaults, and saving must bring them to version 5.
TEST_F(Alveoplacas, CadaVersionDeFabricantes)
{
    for (int v = 1; v <= 5; v++) {
        SCOPED_TRACE(testing::Message() << "version " << v);
        escribe_con("\\usr\\VELK\\ALVEOPLA.n01\\FABRICAN.FAB", [&](FILE *f) {
            uint16_t ver = (uint16_t)v;
            txt_ushort(&ver, f, CIERTO);
            txt_comentario("Version fabricantes alveoplacas", f, CIERTO);
            txt_graba_ulong_ln(1, f);
            for (const char *l : {"FAB", "L1"}) txt_graba_linea(l, f);
            if (v >= 4) txt_graba_linea("L2", f), txt_graba_linea("L3", f);
            for (const char *l : {"L4", "L5", "L6", "L7", "DIR"}) txt_graba_linea(l, f);
            // Version 5 keeps key, completeness and name together per type, so it returns before
            // the separate arrays of the older layouts.
            if (v >= 5) {
                txt_graba_ulong_ln(2, f);
                txt_graba_linea("K1", f), txt_graba_palabra_bool(f, FALSO, "Alveoplaca Completa", "Alveoplaca Incompleta");
                txt_graba_linea("Nombre 1", f);
                txt_graba_linea("K2", f), txt_graba_palabra_bool(f, CIERTO, "Alveoplaca Completa", "Alveoplaca Incompleta");
                txt_graba_linea("", f);
                return;
            }
            array_t *c = arr_Crear(0, elem_CADENA, 0);
            arr_AnyadirCADENA(c, "K1");
            arr_AnyadirCADENA(c, "K2");
            arr_GrabarTxtCADENA(c, f);
            arr_Destruir(c);
            // Versions 3 and 4 hold completeness in a second array that matches the keys by
            // position. Versions 1 and 2 have none, and their types count as complete.
            if (v >= 3) {
                array_t *b = arr_Crear(0, elem_BOOL, 0);
                arr_AnyadirBOOL(b, FALSO);
                arr_AnyadirBOOL(b, CIERTO);
                arr_GrabarTxtBOOL(b, f);
                arr_Destruir(b);
            }
        });
        BOOL bien = FALSO;
        array_t *a = lee_fabricantes(&bien);
        EXPECT_TRUE(bien);
        ASSERT_EQ(arr_GetNumElementos(a), 1u);
        const fabricante_t *f = fab(a, 0);
        EXPECT_STREQ(f->nombre, "FAB");
        EXPECT_STREQ(f->linea_2, v >= 4 ? "L2" : "");
        EXPECT_STREQ(f->linea_7, "L7");
        EXPECT_STREQ(f->directorio, "DIR");
        EXPECT_EQ(claves(f), (std::vector<std::string>{"K1", "K2"}));
        // K1 is marked incomplete where the version can say so; in versions 1 and 2 the default,
        // complete, shows instead.
        EXPECT_EQ(alveopla_completa(f->alveoplacas, 0), v >= 3 ? FALSO : CIERTO);
        EXPECT_TRUE(alveopla_completa(f->alveoplacas, 1));
        if (v >= 5) EXPECT_STREQ(alveopla_nombre(f->alveoplacas, 0), "Nombre 1");
        else EXPECT_EQ(alveopla_nombre(f->alveoplacas, 0), nullptr);
        // Null in every version: before 5 there is no name, and in version 5 the empty line of K2
        // counts as no name.
        EXPECT_EQ(alveopla_nombre(f->alveoplacas, 1), nullptr);
        // Written back, it is version 5 and reads the same.
        ASSERT_TRUE(alveopla_fabricantes(a, CIERTO, 1));
        array_t *b = lee_fabricantes();
        // f points into a, so a has to stay alive until these comparisons are done; that is why it
        // is released last.
        EXPECT_EQ(claves(fab(b, 0)), claves(f));
        EXPECT_EQ(alveopla_completa(fab(b, 0)->alveoplacas, 0), alveopla_completa(f->alveoplacas, 0));
        alveopla_libera_fabricantes(b);
        alveopla_libera_fabricantes(a);
    }
    // The first line is 37 bytes long: 4 up to the label, 31 of label and 2 of line end. The last
    // round and the saving before it must leave version 5 at the top.
    EXPECT_EQ(prueba_contenido(en("FABRICAN.FAB").string()).substr(0, 37), "5\t; Version fabricantes alveoplacas\r\n");
}

// A key may have at most 8 characters. NUEVECARS has 9, so the read must raise exactly one report,
// whose text is the broken condition.
TEST_F(Alveoplacas, ClaveDeNueveCaracteresSeAvisa)
{
    escribe_con("\\usr\\VELK\\ALVEOPLA.n01\\FABRICAN.FAB", [&](FILE *f) {
        uint16_t ver = 3;
        txt_ushort(&ver, f, CIERTO);
        txt_comentario("Version fabricantes alveoplacas", f, CIERTO);
        txt_graba_ulong_ln(1, f);
        // The short form of versions before 4, with neither L2 nor L3.
        for (const char *l : {"FAB", "L1", "L4", "L5", "L6", "L7", "DIR"}) txt_graba_linea(l, f);
        array_t *c = arr_Crear(0, elem_CADENA, 0);
        arr_AnyadirCADENA(c, "NUEVECARS");
        arr_GrabarTxtCADENA(c, f);
        arr_Destruir(c);
        array_t *b = arr_Crear(0, elem_BOOL, 0);
        arr_AnyadirBOOL(b, CIERTO);
        arr_GrabarTxtBOOL(b, f);
        arr_Destruir(b);
    });
    array_t *a = nullptr;
    const std::vector<std::string> cajas = prueba_informes([&] { a = lee_fabricantes(); });
    EXPECT_THAT(cajas, testing::ElementsAre(Informe("strlen(alveoplaca_fab->clave_alveoplaca) <= 8")));
    alveopla_libera_fabricantes(a);
}

TEST_F(Alveoplacas, SinFicheroDeFabricantesAvisaYNoCambiaNada)
{
    array_t *a = arr_CrearPunteros();
    // The array starts with one manufacturer so that a failed read which emptied or extended it
    // would show in the count.
    arr_AnyadirPuntero(a, alveopla_crea_fabricante());
    BOOL bien = CIERTO;
    const std::vector<std::string> cajas = prueba_informes([&] { bien = alveopla_fabricantes(a, FALSO, 1); });
    EXPECT_FALSE(bien);
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], testing::HasSubstr("fabricantes de alveoplacas"));
    EXPECT_EQ(arr_GetNumElementos(a), 1u);
    EXPECT_FALSE(alveopla_existe_biblioteca(1));
    ASSERT_TRUE(alveopla_crea_fichero_fabricantes(1));
    EXPECT_EQ(prueba_contenido(en("FABRICAN.FAB").string()), "5\t; Version fabricantes alveoplacas\r\n0\t\r\n");
    // A file with zero manufacturers still does not count as an existing library; the file alone
    // is not enough.
    EXPECT_FALSE(alveopla_existe_biblioteca(1));
    EXPECT_FALSE(alveopla_hay_alveoplacas(1));
    alveopla_libera_fabricantes(a);
}

TEST_F(Alveoplacas, SinMarcasLeerNoCambiaElDisco)
{
    texto_tipo_t t;
    // An editable type is something the repair pass would rewrite. If it stays as it was, the
    // passes depend on their marker files and not on the state of the types.
    t.editable = true;
    tipo("DIRA/A1.alv", t);
    fabricantes({{"A", "DIRA", {"A1"}}});
    const auto antes = contenido();
    array_t *a = lee_fabricantes();
    EXPECT_EQ(contenido(), antes);
    alveopla_libera_fabricantes(a);
}

// Repair: editable types made not editable, special widths raised, cracked
// stiffness below 2 cleared, names of one folder mended; written back.
TEST_F(Alveoplacas, PaseDeReparacion)
{
    texto_tipo_t editable;
    editable.editable = true;
    texto_tipo_t estrecha;
    estrecha.especial = 200;
    texto_tipo_t fisurada;
    fisurada.fisurada = 1.5;
    texto_tipo_t nombre;
    // A name with the spacing to be mended: a space goes in after each hyphen and the one before
    // the X goes out, giving "VG- 23- 60X".
    nombre.nombre = "VG-23-60 X";
    texto_tipo_t bien;
    tipo("DIRA/E.alv", editable);
    tipo("DIRA/S.alv", estrecha);
    tipo("DIRA/B.alv", bien);
    tipo("CIRAL/F.alv", fisurada);
    tipo("vanguard/N.alv", nombre);
    // VIEJA is listed but has no file, and the types on disk are not listed. The pass must rebuild
    // the list from the folder, so the first manufacturer ends with B, E and S.
    fabricantes({{"A", "DIRA", {"VIEJA"}}, {"C", "CIRAL", {}}, {"V", "vanguard", {}}});
    // The marker is an empty file: its presence triggers the pass, and the pass deletes it so that
    // it runs once.
    prueba_escribe_bytes(en("REHACER.REA").string(), "");
    const std::string intacto = prueba_contenido(en("DIRA/B.alv").string());
    array_t *a = nullptr;
    const std::vector<std::string> cajas = prueba_informes([&] { a = lee_fabricantes(); });
    EXPECT_THAT(cajas, testing::Contains(testing::HasSubstr("Alveoplaca PLACA 30 editable")));
    EXPECT_THAT(cajas, testing::Contains(testing::HasSubstr("Alveoplaca PLACA 30 con ancho de placa especial < 300mm")));
    EXPECT_FALSE(fs::exists(en("REHACER.REA")));
    EXPECT_EQ(claves(fab(a, 0)), (std::vector<std::string>{"B", "E", "S"}));
    EXPECT_EQ(prueba_contenido(en("DIRA/E.alv").string()), texto_tipo(bien));
    texto_tipo_t ancha = bien;
    // A narrow width is raised to the limit itself, so 200 becomes 300 and not the usual 400 of
    // these files.
    ancha.especial = 300;
    EXPECT_EQ(prueba_contenido(en("DIRA/S.alv").string()), texto_tipo(ancha));
    EXPECT_EQ(prueba_contenido(en("DIRA/B.alv").string()), intacto);
    texto_tipo_t sinFisurada = bien;
    // 1.5 is below 2 and becomes 0, which the text shows as a bare "0" because small values use
    // the short format.
    sinFisurada.fisurada = 0;
    EXPECT_EQ(prueba_contenido(en("CIRAL/F.alv").string()), texto_tipo(sinFisurada));
    texto_tipo_t mendado = bien;
    mendado.nombre = "VG- 23- 60X";
    EXPECT_EQ(prueba_contenido(en("vanguard/N.alv").string()), texto_tipo(mendado));
    alveopla_libera_fabricantes(a);
    // The pass ran once: reading again changes nothing.
    const auto antes = contenido();
    // The marker is gone, so this is a plain read and the folder must match the snapshot.
    a = lee_fabricantes();
    EXPECT_EQ(contenido(), antes);
    alveopla_libera_fabricantes(a);
}

// Three types separate the two conditions for conversion: A has no compression layer and belongs
// to the manufacturer concerned, B has a layer of 5, and C has no layer but belongs to another
// manufacturer. A alone may change.
TEST_F(Alveoplacas, PaseDeConversion)
{
    texto_tipo_t sinCapa;
    sinCapa.capa = 0;
    texto_tipo_t conCapa;
    tipo("VV/A.alv", sinCapa);
    tipo("VV/B.alv", conCapa);
    tipo("OTRO/C.alv", sinCapa);
    fabricantes({{"VANGUARD VIBRORVAN", "VV", {"A", "B"}}, {"OTRO", "OTRO", {"C"}}});
    prueba_escribe_bytes(en("CONVERS.CNV").string(), "");
    array_t *a = lee_fabricantes();
    alveopla_libera_fabricantes(a);
    EXPECT_FALSE(fs::exists(en("CONVERS.CNV")));
    EXPECT_EQ(prueba_contenido(en("VV/B.alv").string()), texto_tipo(conCapa));
    EXPECT_EQ(prueba_contenido(en("OTRO/C.alv").string()), texto_tipo(sinCapa));
    alveoplaca_t c;
    alveopla_inicializa(&c);
    ASSERT_TRUE(alveopla_lee(&c, "A", NULL, "\\usr\\VELK\\ALVEOPLA.n01\\VV", 1));
    const tipo_nervio_t *tn = (const tipo_nervio_t *)arr_GetPuntero(c.tipos_placas, 0);
    // The first block now holds the values of the second divided by 1.2: value 0 was 20 and
    // becomes 16.666667. The tolerance is needed because the file keeps six decimals. Value 3, the
    // cracked stiffness, is not compared.
    for (int j = 0; j < 7; j++) {
        if (j == 3) continue;
        EXPECT_NEAR((&tn->flexion[0].momento_ultimo_mKp)[j], (20.0 + j) / 1.2, 1e-5) << j;
    }
    // Conversion leaves an empty table, not an absent one: the pointer is set and the count is 0.
    ASSERT_NE(c.flexiones_negativas, nullptr);
    EXPECT_EQ(arr_GetNumElementos(c.flexiones_negativas), 0u);
    alveopla_libera_datos(&c);
}

// This pass reports and does not correct. Three types with one fault each must end up in a single
// error file, shown once, while the types stay as they were.
TEST_F(Alveoplacas, PaseDeComprobacion)
{
    texto_tipo_t editable;
    editable.editable = true;
    editable.nombre = "ED";
    texto_tipo_t estrecha;
    estrecha.especial = 200;
    estrecha.nombre = "ES";
    tipo("D/E.alv", editable);
    tipo("D/S.alv", estrecha);
    // Two negative entries whose first shear goes down.
    tipo("D/N.alv", texto_tipo_t{});
    alveoplaca_t x;
    alveopla_inicializa(&x);
    ASSERT_TRUE(alveopla_lee(&x, "N", NULL, "\\usr\\VELK\\ALVEOPLA.n01\\D", 1));
    flexion_negativa_t *baja = alveopla_crea_flexion_negativa();
    // The entry already in the file has a first shear of 105, so 50 after it is a decrease. The
    // array takes over the new entry, which is released with x.
    baja->cortante_ultimo_Kp[0] = 50;
    arr_AnyadirPuntero(x.flexiones_negativas, baja);
    ASSERT_TRUE(alveopla_graba(&x, NULL, "N", "\\usr\\VELK\\ALVEOPLA.n01\\D"));
    alveopla_libera_datos(&x);
    // No keys are listed, yet the three types must be reported: the pass goes by the files in the
    // folder.
    fabricantes({{"F", "D", {}}});
    prueba_escribe_bytes(en("COMPROB.DAT").string(), "");
    const auto antes = contenido();
    std::vector<std::string> mostrado;
    // The handler captures nothing and reaches the local vector through this static pointer. The
    // pointer is assigned separately because a static initialiser would run just once, and a
    // repeated test would keep the address of a dead vector.
    static std::vector<std::string> *s_mostrado;
    s_mostrado = &mostrado;
    alveopla_registra_muestra_errores([](const char *fichero, const char *titulo, const char *impresion) {
        s_mostrado->push_back(std::string(fichero) + "|" + titulo + "|" + impresion);
    });
    array_t *a = lee_fabricantes();
    alveopla_libera_fabricantes(a);
    EXPECT_FALSE(fs::exists(en("COMPROB.DAT")));
    ASSERT_EQ(mostrado.size(), 1u);
    EXPECT_EQ(mostrado[0], "\\usr\\VELK\\BRALDEN\\alveopla.err|ERRORES ALVEOPLACAS|AVISO.TXT");
    // The messages come in the order of the files E, N and S. The entry that goes down has index
    // 1, counting from zero, and both shears, 105 and 50, are quoted.
    EXPECT_EQ(prueba_contenido(unidad.en("usr/VELK/BRALDEN/alveopla.err").string()),
              "Alveoplaca ED editable\r\n"
              "Alveoplaca PLACA 30 con cortante negativo de forjado incorrecta (1). Anterior: 105, Actual: 50\r\n\r\n"
              "Alveoplaca ES con ancho de placa especial < 300mm\r\n");
    // Nothing written back.
    auto despues = contenido();
    // The snapshot was taken with the marker in place, so the marker is removed from a copy before
    // comparing; it is the one difference allowed.
    auto sinMarca = antes;
    sinMarca.erase(en("COMPROB.DAT").string());
    EXPECT_EQ(despues, sinMarca);
    // Nothing to report: the file goes.
    fs::remove(en("D/E.alv"));
    fs::remove(en("D/N.alv"));
    fs::remove(en("D/S.alv"));
    // The first run consumed the marker, so it is written again. With no types left, the old error
    // file must be deleted and the handler must not be called a second time.
    prueba_escribe_bytes(en("COMPROB.DAT").string(), "");
    a = lee_fabricantes();
    alveopla_libera_fabricantes(a);
    EXPECT_FALSE(fs::exists(unidad.en("usr/VELK/BRALDEN/alveopla.err")));
    EXPECT_EQ(mostrado.size(), 1u);
}

TEST_F(Alveoplacas, PaseDeActualizacion)
{
    // The names are chosen for the sort: a space, a plus sign and a digit after the same letter,
    // plus a name that begins with another letter.
    const char *nombres[] = {"P30", "P+20", "P 20", "A40"};
    const char *ficheros[] = {"K1", "K2", "K3", "K4"};
    for (int i = 0; i < 4; i++) {
        texto_tipo_t t;
        t.nombre = nombres[i];
        // Only K3, named "P 20", is incomplete, which shows whether the flag moves with its type
        // when the list is sorted.
        t.completa = i != 2;
        tipo(std::string("D/") + ficheros[i] + ".alv", t);
    }
    fabricantes({{"F", "D", {"VIEJA"}}});
    prueba_escribe_bytes(en("ACTUALIZ.ACT").string(), "");
    array_t *a = lee_fabricantes();
    EXPECT_FALSE(fs::exists(en("ACTUALIZ.ACT")));
    // Sorted by name, '+' after the digits: A40, P 20, P30, P+20.
    EXPECT_EQ(claves(fab(a, 0)), (std::vector<std::string>{"K4", "K3", "K1", "K2"}));
    EXPECT_STREQ(alveopla_nombre(fab(a, 0)->alveoplacas, 1), "P 20");
    EXPECT_FALSE(alveopla_completa(fab(a, 0)->alveoplacas, 1));
    alveopla_libera_fabricantes(a);
    array_t *b = arr_CrearPunteros();
    ASSERT_TRUE(alveopla_fabricantes(b, FALSO, 1));   // FABRICAN.FAB was written back
    EXPECT_EQ(claves(fab(b, 0)), (std::vector<std::string>{"K4", "K3", "K1", "K2"}));
    EXPECT_STREQ(alveopla_nombre(fab(b, 0)->alveoplacas, 3), "P+20");
    alveopla_libera_fabricantes(b);
}

TEST_F(Alveoplacas, ClavesPorNumeroYReparto)
{
    // The middle manufacturer has no types, so numbering across the library has to pass over it: 0
    // is A1, 1 is A2 and 2 is C1.
    fabricantes({{"A", "DA", {"A1", "A2"}}, {"B", "DB", {}}, {"C", "DC", {"C1"}}});
    EXPECT_EQ(alveopla_numero_alveoplacas_existentes_en_biblioteca(1), 3u);
    EXPECT_TRUE(alveopla_existe_biblioteca(1));
    EXPECT_TRUE(alveopla_hay_alveoplacas(1));
    char *dir = nullptr;
    EXPECT_EQ(prueba_toma(alveopla_clave_numero(2, 1, &dir)), "C1");
    EXPECT_EQ(prueba_toma(dir), "DC");
    dir = nullptr;
    // A dummy value that is not null, so the null expected below must come from the call.
    char *clave = (char *)"x";
    // Number 3 is one past the last of three types: it raises one report, returns null and leaves
    // the folder null.
    EXPECT_EQ(prueba_informes([&] { clave = alveopla_clave_numero(3, 1, &dir); }).size(), 1u);
    EXPECT_EQ(clave, nullptr);
    EXPECT_EQ(dir, nullptr);
    uint16_t norma = 1;
    fabricante_t *f = alveopla_fabricante_de_alveoplaca("A2", &norma, NULL);
    ASSERT_NE(f, nullptr);
    EXPECT_STREQ(f->directorio, "DA");
    alveopla_libera_fabricante(f);
    // Keys are compared with case, so "a2" does not find A2. Not finding a key gives null, which
    // callers must test.
    EXPECT_EQ(alveopla_fabricante_de_alveoplaca("a2", &norma, NULL), nullptr);
    // The index is the sum of the character codes modulo the second argument: 65 + 66 + 67 = 198,
    // and 198 % 7 = 2. A modulus of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(alveopla_indice_reparto("ABC", 7), 2u);
    EXPECT_EQ(alveopla_indice_reparto("ABC", 0), 0u);
    // Only the first twelve characters count: A to L add up to 846. All sixteen would give 1160
    // and so 160, which is how the limit shows.
    EXPECT_EQ(alveopla_indice_reparto("ABCDEFGHIJKLMNOP", 1000), (uint32_t)(65 + 66 + 67 + 68 + 69 + 70 + 71 + 72 + 73 + 74 + 75 + 76) % 1000);
    EXPECT_FALSE(alveopla_nombre_menor("P+20", "P20"));
    EXPECT_TRUE(alveopla_nombre_menor("P 20", "P20"));
}

TEST_F(Alveoplacas, GrabarYBorrarMantienenLasEntradas)
{
    // The folder has to exist beforehand, because alveopla_graba fails where it is missing and en
    // makes only the parent.
    fs::create_directories(en("D"));
    fabricante_t *f = alveopla_crea_fabricante();
    f->directorio = cad_duplica("D");
    alveoplaca_t a;
    alveopla_inicializa(&a);
    // The initialised record already owns a name, so it is released before the new copy takes its
    // place.
    cad_libera(a.nombre);
    a.nombre = cad_duplica("NUEVA");
    a.completa = FALSO;
    // Saving with a manufacturer writes the file and also enters key, name and completeness in its
    // list in memory.
    ASSERT_TRUE(alveopla_graba(&a, f, "N1", NULL));
    ASSERT_EQ(arr_GetNumElementos(f->alveoplacas), 1u);
    EXPECT_STREQ(alveopla_nombre(f->alveoplacas, 0), "NUEVA");
    EXPECT_FALSE(alveopla_completa(f->alveoplacas, 0));
    EXPECT_TRUE(fs::exists(en("D/N1.alv")));
    a.completa = CIERTO;
    // Saving under a key already in the list updates that entry: the count stays at 1 while the
    // completeness changes.
    ASSERT_TRUE(alveopla_graba(&a, f, "N1", NULL));
    EXPECT_EQ(arr_GetNumElementos(f->alveoplacas), 1u);
    EXPECT_TRUE(alveopla_completa(f->alveoplacas, 0));
    cad_libera(a.nombre);
    a.nombre = cad_duplica("OTRO");
    alveopla_actualiza_nombre(f, &a, 0);
    EXPECT_STREQ(alveopla_nombre(f->alveoplacas, 0), "OTRO");
    // Copied before the deletion to prove that the lists are independent: f loses its entry, the
    // copy keeps its own, and both have to be released.
    fabricante_t *c = alveopla_copia_fabricante(f);
    alveopla_borra(f, "N1", NULL, 1);
    EXPECT_EQ(arr_GetNumElementos(f->alveoplacas), 0u);
    EXPECT_FALSE(fs::exists(en("D/N1.alv")));
    EXPECT_EQ(arr_GetNumElementos(c->alveoplacas), 1u);
    EXPECT_STREQ(c->directorio, "D");
    alveopla_libera_fabricante(c);
    alveopla_libera_fabricante(f);
    alveopla_libera_datos(&a);
}

TEST(AlveoplacaRegistro, CopiaYTiposCompletos)
{
    alveoplaca_t a;
    alveopla_inicializa(&a);
    // A record with no plate types at all does not count as complete.
    EXPECT_FALSE(alveopla_tipos_placas_completos(&a));
    // Rules behind the table: moment and total stiffness must not be zero, the two shears must be
    // both given or both zero, and the types must agree on whether they have shears.
    struct caso {
        const char *que;
        double mu, rt, c1, c2;
        bool segundoConCortantes, esperado;
    } casos[] = {
        {"completo sin cortantes", 1, 1, 0, 0, false, true},
        {"completo con cortantes", 1, 1, 5, 6, true, true},
        {"momento nulo", 0, 1, 0, 0, false, false},
        {"rigidez nula", 1, 0, 0, 0, false, false},
        {"un solo cortante", 1, 1, 5, 0, false, false},
        {"tipos que no concuerdan", 1, 1, 5, 6, false, false},
    };
    for (const caso &k : casos) {
        SCOPED_TRACE(k.que);
        // Releases the array of the previous round with its types, so the loop never holds more
        // than one table.
        alveopla_libera_tablas(&a);
        a.tipos_placas = arr_CrearPunteros();
        tipo_nervio_t *t = alveopla_crea_tipo_nervio();
        t->flexion[0].momento_ultimo_mKp = k.mu, t->flexion[0].rigidez_total_m2Mp = k.rt;
        t->flexion[0].cortante_ultimo_Kp[0] = k.c1, t->flexion[0].cortante_ultimo_Kp[1] = k.c2;
        arr_AnyadirPuntero(a.tipos_placas, t);
        // The second type is a copy, so a zero moment or stiffness is in both. Only its shears are
        // set apart, to both 1 or both 0, which is what makes the types agree or not.
        tipo_nervio_t *s = alveopla_copia_tipo_nervio(t);
        s->flexion[0].cortante_ultimo_Kp[0] = s->flexion[0].cortante_ultimo_Kp[1] = k.segundoConCortantes ? 1 : 0;
        arr_AnyadirPuntero(a.tipos_placas, s);
        EXPECT_EQ(alveopla_tipos_placas_completos(&a) != 0, k.esperado);
    }
    alveoplaca_t c;
    alveopla_inicializa(&c);
    alveopla_copia(&c, &a);
    // The copy has its own array and its own name, so both records are released. The two types are
    // those left by the last case, and an absent table stays null in the copy.
    EXPECT_NE(c.tipos_placas, a.tipos_placas);
    EXPECT_EQ(arr_GetNumElementos(c.tipos_placas), 2u);
    EXPECT_EQ(c.flexiones_negativas, nullptr);
    EXPECT_NE(c.nombre, a.nombre);
    alveopla_libera_datos(&c);
    alveopla_libera_datos(&a);
}

}   // namespace

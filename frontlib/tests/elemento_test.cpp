// Tests of the element file layer: the index of a model without
// substructures, the renumbering of a substructure's uses among the general
// elements, the writers' bytes against the files' layouts, the old and
// foreign position files, a use that is not moved, and indices and records
// that do not fit their files.
#include "elemento.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frparte.h"
#include "prueba_bytes.h"
#include "prueba_informes.h"
#include "velkfrnt.h"

#define MODULO_FUENTE "elemento_test"

namespace {

// A floor part record of version 109 at (x, y, 0), as the layout gives it:
// location vector (3 numbers, no modified list), code, no force points, the
// point, no loads.
std::string parte(double x, double y, int32_t gdl = 1)
{
    // The fields before the point take 20 bytes, the three coordinates 24 and the load count 2, so
    // a record is 46 bytes long. The tests below use that length, and also the fact that z starts
    // at byte 36.
    std::string s = u16(3) + u32(gdl) + u32(gdl + 1) + u32(gdl + 2) + u16(0) + u16(0xFE04) + u16(0);
    return s + f64(x) + f64(y) + f64(0.0) + u16(0);
}

// One entry of POS.V3D, 12 bytes: the solver's number, then the first byte and the length of the
// record in its element file.
std::string pos(uint32_t ielem_front, uint32_t posicion, uint32_t longitud)
{
    return u32(ielem_front) + u32(posicion) + u32(longitud);
}

// The tests write the model's files byte by byte in a directory of their own and read them through
// the element layer. The reader is thus checked against the layout itself and not only against
// what the writers produce.
class Elementos : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/FRONT"));
    }
    void pon(const std::string &nombre, const std::string &bytes)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/FRONT/" + nombre), bytes);
    }
    std::string toma(const std::string &nombre) { return UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/" + nombre)); }
    bool existe(const std::string &nombre) { return std::filesystem::exists(unidad.en("usr/VELK/FRONT/" + nombre)); }
    // PARAMETR.FRT with its substructures, and PARAMETR.SST when there are.
    void parametros(uint16_t numSST, uint16_t usos = 2, uint32_t elems_sst = 10)
    {
        front_t f{};
        f.NumVar = 90;
        f.NumHip = 2;
        f.NumSubEstructuras = numSST;
        f.campo_byte_1 = 8;
        fr_graba_param(&f, FALSO, NULL);
        // A model without substructures gets no PARAMETR.SST at all, which the first test relies
        // on.
        if (numSST == 0) return;
        fr_abre_param_sst(FALSO);
        for (uint16_t i = 0; i < numSST; i++) {
            front_t s{};
            fr_inic_param_sst(&s, 109, 1);
            s.NumVar = 60;
            // The element count kept here is the bound that NELEM.V3D must respect; the test of
            // refused files exceeds it by one.
            s.NumElem = elems_sst;
            s.NumHip = 2;
            s.numUsos = usos;
            fr_graba_param_sst(i, &s);
        }
        fr_cierra_param_sst();
    }
    // Element files of n records, record i a floor part at (base + i, y).
    std::pair<std::string, std::string> registros(int n, double base, double y, uint32_t primer_front)
    {
        // Since x is base + i, the coordinate read back tells which record was fetched. Positions
        // count from the start of this block, so each block must be the whole of its own file.
        std::string dat, posiciones;
        for (int i = 0; i < n; i++) {
            const std::string r = parte(base + i, y);
            posiciones += pos(primer_front + i, (uint32_t)dat.size(), (uint32_t)r.size());
            dat += r;
        }
        return {dat, posiciones};
    }
    // The x, y of element ielem, as read.
    std::pair<double, double> lee(uint32_t ielem, uint32_t *front = nullptr)
    {
        elemento_t e{};
        EXPECT_TRUE(elemento_lee(ielem, &e)) << ielem;
        EXPECT_EQ(e.tipo, (uint32_t)FR_PARTE);
        std::pair<double, double> r{-1, -1};
        // The coordinates are copied out before elemento_libera releases the record. The pair -1,
        // -1 remains when there is no data, and no test expects it.
        if (e.datos != nullptr) r = {((frparte_t *)e.datos)->x, ((frparte_t *)e.datos)->y};
        if (front != nullptr) *front = e.ielem_front;
        elemento_libera(&e);
        return r;
    }
};

TEST_F(Elementos, SinSubestructurasElElementoIEsElGeneralI)
{
    parametros(0);
    auto [dat, posiciones] = registros(3, 10.0, 0.0, 500);
    // With no substructures the file holds just the number of general elements and the number of
    // uses.
    pon("NELEM.V3D", u32(3) + u32(0));
    // The mark 0x7FFFFFFF and a version number come before the entries; a file that lacks them is
    // read as version 0.
    pon("POS.V3D", u32(0x7FFFFFFF) + u16(1) + posiciones);
    pon("ELEMENTO.DAT", dat);
    // neither PARAMETR.SST, USOS.V3D nor ELEMENTO.SST exist: none is opened
    ASSERT_EQ(elemento_abre_ficheros(), 3u);
    for (uint32_t i = 0; i < 3; i++) {
        uint32_t front = 0;
        EXPECT_EQ(lee(i, &front).first, 10.0 + i);
        EXPECT_EQ(front, 500 + i);
    }
    elemento_cierra_ficheros();
    // An empty register means that opening, reading and closing produced no report.
    EXPECT_EQ(registro(), "");
}

TEST_F(Elementos, LosUsosSeRenumeranEntreLosGenerales)
{
    // one substructure of 10 elements, two moved uses in slots 3 and 4, and 5
    // general elements: the uses start at 3 and 14, the general elements are
    // 0, 1, 2, 13 and 24
    parametros(1);
    // The two blocks have different x ranges, 100 to 109 and 10 to 14, so a value read from the
    // wrong file shows at once.
    auto [sst, pos_sst] = registros(10, 100.0, 0.0, 0);
    auto [dat, pos_gen] = registros(5, 10.0, 0.0, 900);
    pon("NELEM.V3D", u32(10) + u32(5) + u32(2));
    // The substructure's entries come before the general ones, in the order of the counts in
    // NELEM.V3D.
    pon("POS.V3D", u32(0x7FFFFFFF) + u16(1) + pos_sst + pos_gen);
    // A use is its substructure counted from 1, its index counted from 0, the mark S with three
    // offsets, and its slot. The slot is the number of general elements before it: use 0 has 3 and
    // starts at 3, use 1 has 4 plus the 10 elements of use 0 and starts at 14.
    pon("USOS.V3D", u16(1) + u16(0) + "S" + f64(0.0) + f64(1000.0) + f64(0.0) + u32(3) + u16(1) + u16(1) + "S" +
                        f64(0.0) + f64(2000.0) + f64(0.0) + u32(4));
    pon("ELEMENTO.DAT", dat);
    pon("ELEMENTO.SST", sst);
    // Five general elements and two uses of ten elements each.
    ASSERT_EQ(elemento_abre_ficheros(), 25u);
    // The cases take the first and last element of each use, where an error of one in the
    // renumbering would appear. There x identifies the record and y the use whose offset was
    // added.
    const struct {
        uint32_t ielem;
        double x, y;
    } casos[] = {
        {0, 10, 0},     {2, 12, 0},     {13, 13, 0},     {24, 14, 0},   // general 0, 2, 3, 4
        {3, 100, 1000}, {12, 109, 1000},                                // use 0, moved by its offset
        {14, 100, 2000}, {23, 109, 2000},                               // use 1
    };
    for (const auto &c : casos) {
        const auto [x, y] = lee(c.ielem);
        EXPECT_EQ(x, c.x) << c.ielem;
        EXPECT_EQ(y, c.y) << c.ielem;
    }
    ignora_informes();
    elemento_t e{};
    // Elements are numbered from 0 to 24, so 25 is the first index out of range.
    EXPECT_FALSE(elemento_lee(25, &e));
    EXPECT_EQ(informes("ielem < s_Datos.numElemsGeneral"), 1);
    elemento_cierra_ficheros();
}

TEST_F(Elementos, LosEscritoresSiguenLaDisposicionDeLosFicheros)
{
    // A substructure with no elements still takes its place in the file, so the counts can be read
    // by position.
    const uint32_t por_sst[2] = {10, 0};
    elemento_graba_nelem(2, por_sst, 5, 3);
    EXPECT_EQ(toma("NELEM.V3D"), u32(10) + u32(0) + u32(5) + u32(3));
    const elemento_pos_t p[2] = {{7, 0, 46}, {ELEM_SIN_NUMERO, 46, 100}};
    elemento_graba_pos(2, p);
    EXPECT_EQ(toma("POS.V3D"), u32(0x7FFFFFFF) + u16(1) + pos(7, 0, 46) + pos(0xFFFFFFFF, 46, 100));
    // The second use is not moved: its offsets of 9 must not reach the file, and its record is 9
    // bytes long instead of 33.
    const elemento_uso_t u[2] = {{1, 0, CIERTO, 1.5, -2.0, 3.0, 3}, {2, 0, FALSO, 9, 9, 9, 8}};
    elemento_graba_usos(2, u);
    EXPECT_EQ(toma("USOS.V3D"),
              u16(1) + u16(0) + "S" + f64(1.5) + f64(-2.0) + f64(3.0) + u32(3) + u16(2) + u16(0) + "N" + u32(8));
    // the limits come back as stored, a minimum equal to its maximum too
    const double lim[6] = {-1.0, 2.0, 0.0, 5.0, 2.0, 30.5};
    elemento_graba_limites(lim);
    EXPECT_EQ(toma("LIM.V3D"), f64(-1) + f64(2) + f64(0) + f64(5) + f64(2) + f64(30.5));
    double leidos[6];
    elemento_lee_limites(leidos);
    EXPECT_EQ(std::vector<double>(leidos, leidos + 6), std::vector<double>(lim, lim + 6));
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(existe("NELEM.TM$"));

    // a record appended to an element file, read back through the index
    parametros(0);
    FILE *f = fopen(unidad.en("usr/VELK/FRONT/ELEMENTO.DAT").c_str(), "wb");
    vars_locel_t *v = locel_crea();
    fr_vars_anyade_nudo(v, 1);
    frparte_t r{4.0, 0.0, 3.0};
    fr_carga_t c{};
    c.hip = 1;
    c.coefPerm = 1.0;
    c.codigo = FRPARTE_MOMENTO;
    c.num_valores = 1;
    c.valores[0] = 2.5;
    datos_elem_t d{};
    fr_inicia_datos_elem(&d);
    d.tipo = FR_CODIGO_TIPO(FR_PARTE);
    d.registro = &r;
    d.num_cargas = 1;
    d.datosCargas = &c;
    elemento_pos_t q[2]{};
    // The same record is written twice so that the second entry proves the position advances: it
    // must start where the first ends.
    ASSERT_TRUE(elemento_graba_registro(f, v, &d, 2, FALSO, &q[0]));
    ASSERT_TRUE(elemento_graba_registro(f, v, &d, 2, FALSO, &q[1]));
    // Closing the file flushes it, so the bytes compared below are complete.
    fclose(f);
    locel_libera(v);
    // The first 36 bytes match the helper's record up to y; z, the load count, the load case, the
    // code and the value follow, 58 bytes in all. coefPerm is set above but has no place in the
    // record.
    const std::string uno = parte(4.0, 0.0).substr(0, 44 - 8) + f64(3.0) + u16(1) + u16(1) + u16(0x0403) + f64(2.5);
    EXPECT_EQ(toma("ELEMENTO.DAT"), uno + uno);
    EXPECT_EQ(q[1].posicion, (uint32_t)uno.size());
    EXPECT_EQ(q[1].longitud, (uint32_t)uno.size());
    elemento_graba_nelem(0, nullptr, 2, 0);
    elemento_graba_pos(2, q);
    ASSERT_EQ(elemento_abre_ficheros(), 2u);
    // Reading element 1 uses the position and length that the writer returned for the second
    // record.
    EXPECT_EQ(lee(1).first, 4.0);
    elemento_cierra_ficheros();
    EXPECT_EQ(registro(), "");
}

TEST_F(Elementos, PosicionesSinCabeceraYDeOtraVersion)
{
    parametros(0);
    auto [dat, posiciones] = registros(2, 10.0, 0.0, 0);
    pon("NELEM.V3D", u32(2) + u32(0));
    pon("ELEMENTO.DAT", dat);
    // version 0: the records alone, without the solver's numbers
    pon("POS.V3D", posiciones.substr(4, 8) + posiciones.substr(16, 8));
    ASSERT_EQ(elemento_abre_ficheros(), 2u);
    uint32_t front = 0;
    EXPECT_EQ(lee(1, &front).first, 11.0);
    // With no solver's number in the file, the reader supplies the value that stands for none.
    EXPECT_EQ(front, ELEM_SIN_NUMERO);
    elemento_cierra_ficheros();
    // version 2 is not this module's: reported, and the index stays empty
    pon("POS.V3D", u32(0x7FFFFFFF) + u16(2) + posiciones);
    ignora_informes();
    EXPECT_EQ(elemento_abre_ficheros(), 0u);
    EXPECT_EQ(informes("version > 0 && version <= Version_actual_filePos"), 1);
    elemento_cierra_ficheros();
}

TEST_F(Elementos, UnUsoSinDesplazarEntreVariosSeInforma)
{
    parametros(1);
    auto [sst, pos_sst] = registros(10, 100.0, 0.0, 0);
    pon("NELEM.V3D", u32(10) + u32(0) + u32(2));
    pon("POS.V3D", u32(0x7FFFFFFF) + u16(1) + pos_sst);
    // Neither use has general elements before it, so use 0 covers elements 0 to 9 and use 1 covers
    // 10 to 19. The second carries the mark N and therefore no offsets.
    pon("USOS.V3D", u16(1) + u16(0) + "S" + f64(0) + f64(5) + f64(0) + u32(0) + u16(1) + u16(1) + "N" + u32(0));
    pon("ELEMENTO.DAT", "");
    pon("ELEMENTO.SST", sst);
    ignora_informes();
    ASSERT_EQ(elemento_abre_ficheros(), 20u);
    // The unmoved use is reported on opening, because the substructure has elements and more than
    // one use.
    EXPECT_EQ(informes("s_Datos.sst[sst-1].numUsos == 1 || s_Datos.sst[sst-1].numElems == 0"), 1);
    EXPECT_EQ(lee(0).second, 5.0);
    // Reading through the moved use adds nothing to the reports. Element 11 belongs to the other
    // use, so it is reported and comes back with its stored y, unmoved.
    EXPECT_EQ(informes("s_Datos.sst[sst].offset[uso].definida == CIERTO"), 0);
    EXPECT_EQ(lee(11).second, 0.0);
    EXPECT_EQ(informes("s_Datos.sst[sst].offset[uso].definida == CIERTO"), 1);
    elemento_cierra_ficheros();
}

TEST_F(Elementos, LosIndicesYRegistrosQueNoCabenSeRehusan)
{
    parametros(1);
    auto [sst, pos_sst] = registros(10, 100.0, 0.0, 0);
    auto [dat, pos_gen] = registros(2, 10.0, 0.0, 0);
    pon("ELEMENTO.DAT", dat);
    pon("ELEMENTO.SST", sst);
    // Each use takes 33 bytes. Cutting the text at 40 therefore ends inside the second use, and
    // repeating the first 33 defines use 0 twice.
    const std::string usos = u16(1) + u16(0) + "S" + f64(0) + f64(0) + f64(0) + u32(0) + u16(1) + u16(1) + "S" +
                             f64(0) + f64(0) + f64(0) + u32(0);
    const std::string cabecera = u32(0x7FFFFFFF) + u16(1);
    // Each case spoils one thing and names the report it must cause. One substructure needs three
    // counts in NELEM.V3D, so two are too few; three announced uses disagree with the two in the
    // file; 11 elements exceed the 10 of the substructure's parameters.
    const struct {
        const char *que;
        std::string nelem, pos, usos;
        const char *informe;
    } casos[] = {
        {"NELEM corto", u32(10) + u32(2), cabecera + pos_sst + pos_gen, usos, "NELEM.V3D no contiene los datos que indica"},
        {"POS corto", u32(10) + u32(2) + u32(2), cabecera + pos_sst, usos, "POS.V3D no contiene los datos que indica"},
        {"USOS corto", u32(10) + u32(2) + u32(2), cabecera + pos_sst + pos_gen, usos.substr(0, 40),
         "USOS.V3D no contiene los datos que indica"},
        {"usos distintos", u32(10) + u32(2) + u32(3), cabecera + pos_sst + pos_gen, usos, "numUsosGrabados == numUsosTotal"},
        {"uso repetido", u32(10) + u32(2) + u32(2), cabecera + pos_sst + pos_gen, usos.substr(0, 33) + usos.substr(0, 33),
         "s_Datos.sst[sst-1].offset[uso].ielem == ULONG_MAX"},
        {"mas elementos que el registro", u32(11) + u32(2) + u32(2), cabecera + pos_sst + pos(0, 0, 46) + pos_gen, usos,
         "s_Datos.sst[sst].numElems <= s_frontSST[sst].NumElem"},
    };
    for (const auto &c : casos) {
        pon("NELEM.V3D", c.nelem);
        pon("POS.V3D", c.pos);
        pon("USOS.V3D", c.usos);
        ignora_informes();
        // The register accumulates over the cases, so only the text added after this point is
        // searched.
        const std::string antes = registro();
        const uint32_t total = elemento_abre_ficheros();
        EXPECT_EQ(prueba_cuenta_informes(registro().substr(antes.size()), c.informe), 1) << c.que;
        // For the case with too many elements only the report is checked, not the total returned.
        if (std::string(c.que) != "mas elementos que el registro") {
            EXPECT_EQ(total, 0u) << c.que;
        }
        elemento_cierra_ficheros();
    }
    // a record past the end of its element file is reported, not decoded
    pon("NELEM.V3D", u32(10) + u32(2) + u32(2));
    // The element file is 92 bytes long, two records of 46, so a record from byte 60 would end at
    // 106. The index itself opens without trouble, as the fault lies in the record and not in the
    // counts.
    pon("POS.V3D", cabecera + pos_sst + pos(0, 0, 46) + pos(0, 60, 46));
    pon("USOS.V3D", usos);
    ASSERT_EQ(elemento_abre_ficheros(), 22u);
    ignora_informes();
    elemento_t e{};
    // The two uses take elements 0 to 19, so 21 is the second general element, the one with the
    // bad position.
    EXPECT_FALSE(elemento_lee(21, &e));
    EXPECT_EQ(e.datos, nullptr);
    EXPECT_EQ(informes("ELEMENTO.DAT no contiene el registro del elemento (byte 60)"), 1);
    elemento_cierra_ficheros();
}

}  // namespace

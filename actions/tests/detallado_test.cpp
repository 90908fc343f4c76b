// The seismic detailing rules of columns, the job access table and the
// seismic data of a job imported from the archive format (a small archive
// built byte by byte).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datsismo.h"
#include "obragen.h"
#include "prueba_obragen.h"
#include "prueba_acciones.h"
#include "prueba_informes.h"
#include "sismodis.h"
#include "velkb2c.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Detallado : public PruebaAcciones {};

// An archive whose sub-file "OBRA0001" starts at sector 1; the record
// fields are sector 2 of it (file sector 3) and sector 7 (file sector 8).
struct Archivo {
    // Nine sectors of 256 bytes just hold the highest field position: sector 7, offset 256 is
    // index 8 * 256 + 255 = 2303 of 2304. The zero fill makes every field that a test leaves out
    // read as zero.
    std::string a = std::string(9 * 256, '\0');
    Archivo()
    {
        a[1] = 1;
        a[16] = 16;
        a[19] = 1;
        memcpy(&a[24], "OBRA0001", 8);
    }
    // Sectors count from 0 and offsets from 1, so byte(2, 5, 'S') writes index 3 * 256 + 4 = 772.
    // Returning the object lets a test chain its fields.
    Archivo &byte(int sector, int offset, char c)
    {
        a[(1 + sector) * 256 + offset - 1] = c;
        return *this;
    }
    // High byte first: 1250 is 0x04E2, so 0x04 goes to the given offset and 0xE2 to the next one.
    Archivo &u16(int sector, int offset, uint16_t v)
    {
        byte(sector, offset, (char)(v >> 8));
        return byte(sector, offset + 1, (char)(v & 0xFF));
    }
};

// Writes the archive to disk and imports it through the opened area. The file is closed before the
// area opens it, and the sub-file and base sector are chosen before the import reads any field.
// Only the access table is freed here; the imported values stay in the caller's job.
void importa(const Archivo &archivo, Obra *o)
{
    vdir_crea_ruta(B2C_FICHERO_AREA, FALSO);
    FILE *f = lc_fopen(B2C_FICHERO_AREA, "wb", "prueba", __LINE__);
    lc_fwrite(archivo.a.data(), 1, archivo.a.size(), f, "prueba", __LINE__);
    lc_fclose(f);
    b2c_abre_area(B2C_FICHERO_AREA);
    b2c_selecciona_fichero("OBRA0001");
    b2c_fija_sector_base(2);
    obraGen *g = tabla(o);
    datsismo_importa_archivo(g);
    mem_free(g);
    b2c_cierra_area();
}

}  // namespace

TEST_F(Detallado, ElNivelDeDuctilidadYLasZonasConfinadas)
{
    datsismo_t *s = datsismo_crea();
    s->sismo_NSR.nivel_ductilidad = 1;
    s->sismo_CFE.nivel_ductilidad = 2;
    // The -7 is a marker: a code without confined zones returns 0 and must leave the caller's
    // length as it was.
    double longitud = -7, separacion = -7;
    // Both ductility levels set above are non-zero, so a result of 0 shows that these codes ignore
    // the NSR and CFE records.
    for (int32_t codigo : {SIS_NINGUNO, SIS_NTE, SIS_COEF_PL, SIS_ITALIA}) {
        s->sismo = codigo;
        EXPECT_EQ(sismodis_nivel_ductilidad(s), 0) << codigo;
        EXPECT_EQ(sismodis_zona_confinada(s, 3.0, 0.3, 0.4, &longitud, &separacion), 0) << codigo;
        EXPECT_EQ(longitud, -7);
    }
    // The first two rows swap the sides and expect the same result. The lengths 0.6 and 1.2 of the
    // NSR rows are 1.5 times the longer side (0.40, 0.80), while the 1.2 of the second CFE row is
    // 6.0 / 5. The CFE spacing 0.0625 is a quarter of the shorter side 0.25; for NSR a side of
    // 0.60 gives 0.15, but 0.30 gives 0.10 and not 0.075.
    struct {
        int32_t codigo;
        double H, a, b, longitud, separacion;
    } casos[] = {{SIS_NSR, 3.0, 0.30, 0.40, 0.6, 0.10},   {SIS_NSR, 3.0, 0.40, 0.30, 0.6, 0.10},
                 {SIS_CFE, 2.5, 0.25, 0.25, 0.60, 0.0625}, {SIS_CFE, 6.0, 0.25, 0.90, 1.2, 0.0625},
                 {SIS_NSR, 1.0, 0.60, 0.80, 1.2, 0.15}};
    for (const auto &c : casos) {
        s->sismo = c.codigo;
        EXPECT_EQ(sismodis_zona_confinada(s, c.H, c.a, c.b, &longitud, &separacion), 1) << c.H;
        EXPECT_NEAR(longitud, c.longitud, 1e-9) << c.H;
        EXPECT_NEAR(separacion, c.separacion, 1e-9) << c.H;
    }
    datsismo_libera(&s);
}

// Under NCSE-94 the minimum ratio grows by 1.25 where rho * ab reaches 0.16.
TEST_F(Detallado, ElFactorDeCuantiaMinimaSegunLaAceleracion)
{
    datsismo_t *s = datsismo_crea();
    s->sismo = SIS_NCSE94;
    s->sismo_NCSE.datos_por_localidad = FALSO;
    // The limit itself counts as reached (0.16 at 50 years). The service life decides two rows:
    // 0.13 needs a rho of at least 1.24 to pass, which 100 years give, and 0.20 must fall below
    // the limit at 5 years.
    struct {
        double ab;
        uint16_t vida;
        double factor;
    } casos[] = {{0.16, 50, 1.25}, {0.15, 50, 1.0}, {0.13, 100, 1.25}, {0.20, 5, 1.0}, {0.30, 250, 1.25}};
    for (const auto &c : casos) {
        s->sismo_NCSE.ab = c.ab;
        s->sismo_NCSE.vida_util = c.vida;
        EXPECT_EQ(sismodis_factor_cuantia_minima(s), c.factor) << c.ab << " " << c.vida;
    }
    // From the locality table: Guadix, 0.24.
    s->sismo_NCSE.datos_por_localidad = CIERTO;
    s->sismo_NCSE.provincia_ncse = 1;
    s->sismo_NCSE.termino = 1;
    // The loop above left 250 years here; 50 puts the life back to the value at which 0.16 is just
    // enough.
    s->sismo_NCSE.vida_util = 50;
    EXPECT_TRUE(sismodis_aceleracion_alta(s));
    // The NCSE data stay in the record, but under another code they must not raise the factor.
    s->sismo = SIS_CIRSOC;
    EXPECT_EQ(sismodis_factor_cuantia_minima(s), 1.0);
    datsismo_libera(&s);
}

TEST_F(Detallado, LaTablaDeAccesoALaObraYSusHuecos)
{
    // Two groups and three floors, in that order; the counts below would show them swapped.
    Obra o(2, 3);
    obraGen *g = tabla(&o);
    EXPECT_EQ(obraGen_num_plantas(g), 3u);
    EXPECT_EQ(obraGen_num_grupos(g), 2u);
    EXPECT_EQ(obraGen_sismo(g), o.sismo);
    EXPECT_EQ(obraGen_sismo_planta(g, 2), o.plantas[2]);
    EXPECT_EQ(g->cota_planta(g, 1), 4.5);
    // The name is a new string that the caller releases, also when it is the empty one of the
    // table without functions.
    char *n = obraGen_nombre_grupo(g, 1);
    EXPECT_STREQ(n, "Grupo 2");
    cad_libera(n);
    n = obraGen_nombre_planta(g, 0);
    EXPECT_STREQ(n, "Planta 1");
    cad_libera(n);
    EXPECT_EQ(g->norma_hormigon(g), 3);
    mem_free(g);
    // Empty slots: nothing there.
    g = obraGen_crea(&o, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    EXPECT_EQ(obraGen_num_plantas(g), 0u);
    EXPECT_EQ(obraGen_sismo(g), nullptr);
    n = obraGen_nombre_planta(g, 0);
    EXPECT_STREQ(n, "");
    cad_libera(n);
    mem_free(g);
}

TEST_F(Detallado, ImportaNteConAmbasDireccionesYLosGruposDelArchivo)
{
    Obra o(3, 1);
    Archivo a;
    // Byte 5 alone selects the NTE, with both directions on. Numbers are stored in hundredths: 30
    // becomes 0.3 and 1250 becomes 12.5.
    a.byte(2, 5, 'S').byte(2, 85, 8).byte(2, 86, '3').byte(2, 87, '9').byte(2, 88, 30).u16(2, 251, 1250);
    // One digit a group from byte 219 on: '2' sets the group's flag and '1' clears it.
    a.byte(2, 219, '2').byte(2, 220, '1').byte(2, 221, '2');
    importa(a, &o);
    const datsismo_t *s = o.sismo;
    EXPECT_EQ(s->sismo, SIS_NTE);
    EXPECT_TRUE(s->sismo_x && s->sismo_y);
    EXPECT_NEAR(s->coef_permanencia_sobrecarga, 0.3, 1e-9);
    EXPECT_EQ(s->sismo_NTE.grado, 2);
    EXPECT_EQ(s->sismo_NTE.opcion_a, 2);
    EXPECT_EQ(s->sismo_NTE.opcion_b, 4);
    EXPECT_NEAR(s->sismo_NTE.altura, 12.5, 1e-9);
    EXPECT_EQ(o.grupos[0]->flag_nte, 1);
    EXPECT_EQ(o.grupos[1]->flag_nte, 0);
    EXPECT_EQ(o.grupos[2]->flag_nte, 1);
}

TEST_F(Detallado, ImportaRsaEstaticoEItaliaQueGanaALaNte)
{
    {
        Obra o(2, 1);
        Archivo a;
        // The group byte 150 must be read as unsigned, since as a signed char it would be -106. It
        // gives 2.5 and the zero byte after it 1.0, which fits hundredths added to 1.
        a.byte(2, 14, 'S').byte(2, 85, 7).byte(2, 86, '2').byte(2, 87, '3').byte(2, 219, (char)150).u16(2, 249, 800);
        importa(a, &o);
        EXPECT_EQ(o.sismo->sismo, SIS_ESTAT_RSA);
        EXPECT_FALSE(o.sismo->sismo_x);
        EXPECT_TRUE(o.sismo->sismo_y);
        EXPECT_EQ(o.sismo->sismo_RSA.zona, 1);
        EXPECT_EQ(o.sismo->sismo_RSA.terreno, 1);
        EXPECT_EQ(o.sismo->sismo_RSA.amortiguamiento, 2);
        EXPECT_NEAR(o.grupos[0]->coef_comportamiento, 2.5, 1e-9);
        EXPECT_NEAR(o.grupos[1]->coef_comportamiento, 1.0, 1e-9);
    }
    // The category itself is stored: 6, 9 and 12 are 0, 1 and 2.
    struct {
        char categoria, opcion;
        int32_t indice, opcion_leida;
        double coef_b;
    } casos[] = {{12, 1, 2, 2, 1.0}, {9, 0, 1, 1, 1.25}, {6, 0, 0, 1, 1.25}, {8, 1, 0, 2, 1.0}};
    // Category 8 is none of the three listed values and still gives index 0. The stored option
    // counts from 0 and the record's from 1.
    for (const auto &c : casos) {
        Obra o(1, 1);
        Archivo a;
        // Byte 5 would select the NTE by itself; with byte 91 also set the Italian code wins, and
        // only X is on.
        a.byte(2, 5, 'S').byte(2, 91, 'S').byte(2, 85, c.categoria).byte(2, 254, c.opcion).u16(2, 247, 1000);
        // The stored 125 is used as 1.25 only with option 1; with option 2 the coefficient is 1.0
        // whatever the archive holds.
        a.u16(7, 122, 125).u16(7, 128, 80);
        importa(a, &o);
        const datsismo_t *s = o.sismo;
        EXPECT_EQ(s->sismo, SIS_ITALIA);
        EXPECT_EQ(s->sismo_italia.categoria, c.indice) << (int)c.categoria;
        EXPECT_EQ(s->sismo_italia.opcion, c.opcion_leida) << (int)c.categoria;
        EXPECT_NEAR(s->sismo_italia.coef_b, c.coef_b, 1e-9) << (int)c.categoria;
        EXPECT_NEAR(s->sismo_italia.dim_x, 10.0, 1e-9);
        EXPECT_TRUE(s->sismo_x);
        EXPECT_FALSE(s->sismo_y);
        if (c.opcion_leida == 1) {
            EXPECT_NEAR(s->sismo_italia.coef_dir_y, 0.8, 1e-9);
        }
    }
}

// Floors whose field would pass the sector: one warning, defaults kept.
TEST_F(Detallado, ImportaCoeficientesPorPlantaHastaDondeCabeElSector)
{
    Obra o(1, 36);
    o.sismo->sismo_coef.coef_x = -1;
    Archivo a;
    a.byte(2, 253, 'S').byte(2, 88, 30).u16(7, 232, 45).u16(7, 120, 150).u16(7, 122, 90);
    // Each floor takes four bytes from offset 120, X first. Floor index 33 has its Y at 254 and
    // 255; index 34 would start at 256 and its second byte would pass the sector.
    a.u16(7, 120 + 4 * 33, 70).u16(7, 122 + 4 * 33, 60);
    o.plantas[0]->excent1_x = 0.2;
    std::vector<std::string> avisos = prueba_informes([&] { importa(a, &o); });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("desde el 34"), std::string::npos) << avisos[0];
    EXPECT_EQ(o.sismo->sismo, SIS_COEF_PL);
    // The 45 of sector 7 wins over the 30 of sector 2.
    EXPECT_NEAR(o.sismo->coef_permanencia_sobrecarga, 0.45, 1e-9);
    EXPECT_NEAR(o.plantas[0]->coef_x, 0.15, 1e-9);
    EXPECT_NEAR(o.plantas[0]->coef_y, 0.09, 1e-9);
    // An imported floor loses the eccentricity it had before.
    EXPECT_EQ(o.plantas[0]->excent1_x, 0.0);
    EXPECT_NEAR(o.plantas[33]->coef_x, 0.07, 1e-9);
    // The -1 set in the job's general record before the import reaches the floors that the sector
    // cannot hold.
    EXPECT_EQ(o.plantas[34]->coef_x, -1.0);
    EXPECT_EQ(o.plantas[35]->coef_x, -1.0);
}

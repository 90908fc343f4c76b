// Tests of the job data file DATOS.OBR and the job summary record.
#include "datosobr.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

#include "defectos.h"
#include "prueba_datosobr.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "velkconf.h"
#include "velkspy.h"

namespace {

// Checks the binary job file in both directions: records written with fvi_graba are compared byte
// for byte with an image built separately by prueba_datosobr, and such images, in versions 1 to 9,
// are read back with fvi_lee. Datos turns the test description of a job into the writer's record,
// so both sides of a comparison start from the same values. Damaged files are read in child
// processes, because the reader ends the program on them. The last tests go through the module's
// own state (inclined beams, next id, divisors, mesh option), which is global and which the
// fixture therefore resets after each test.
const char OBRA[] = "C:\\OBRAS\\CASA.Q8E";

// Saves the unit system and design code, which tests overwrite in the global Internacional, and
// puts them back. The base SetUp has to run first, since unidad is used right after it; TearDown
// goes in the reverse order.
class DatosObra : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        unidades_ = Internacional.sistema_unidades;
        norma_ = Internacional.norma;
        std::filesystem::create_directories(unidad.en("OBRAS"));
    }
    void TearDown() override
    {
        vinc_libera_todas();
        // Ids continue from a global counter, so without this reset a later test looking for beams
        // 1 and 2 would depend on which tests ran before it.
        vinc_asigna_id_siguiente(1);
        vinc_asigna_cambios(FALSO);
        Internacional.sistema_unidades = unidades_;
        Internacional.norma = norma_;
        def_libera();
        PruebaPlanta::TearDown();
    }
    std::string fichero() const { return UnidadPrueba::lee(unidad.en("OBRAS/CASA.DAT/DATOS.OBR")); }
    // Creates CASA.DAT itself, because the reading tests place a file without having saved a job
    // first.
    void pon_fichero(const std::string &b) const
    {
        std::filesystem::create_directories(unidad.en("OBRAS/CASA.DAT"));
        UnidadPrueba::escribe(unidad.en("OBRAS/CASA.DAT/DATOS.OBR"), b);
    }
    int32_t unidades_ = 1;
    int32_t norma_ = 0;
};

// The two load values tell the old-version conversion apart: with unit system 2, 1000 reads back
// from a version 6 file as 999, while -20 stays -20.
PruebaVigaFichero VigaConDosCargas()
{
    PruebaVigaFichero v;
    v.grIni = 0;
    v.grFin = 200;
    v.apoyoIni = 3;
    v.apoyoFin = 4;
    v.id = 7;
    PruebaCargaFichero a, b;
    a.tipo = 2; a.hipotesis = 1; a.valor = 1000; a.distancia1 = 150;
    b.tipo = 3; b.hipotesis = 2; b.valor = -20; b.distancia1 = 10; b.distancia2 = 90; b.angulo = 270;
    v.cargas = {a, b};
    return v;
}

// The record the module's writer is given for what f says (version 9).
datos_obra_t Datos(const PruebaObraFichero &f)
{
    // Zeroed at the start because not everything in f is carried over: reservado is not copied, so
    // it is written as 0 and read back as 0.
    datos_obra_t d{};
    d.numPlantas = f.numPlantas;
    d.numGrupos = f.numGrupos;
    d.idSiguiente = f.idSiguiente;
    d.numVigasIncl = (uint16_t)f.vigas.size();
    // Beams and loads come from mem_calloc and belong to the record; fvi_libera releases them.
    // Without beams the pointer is NULL and there is nothing to release.
    d.vigasIncl = f.vigas.empty() ? NULL : (viga_incl_t *)mem_calloc(f.vigas.size(), sizeof(viga_incl_t));
    for (size_t i = 0; i < f.vigas.size(); i++) {
        const PruebaVigaFichero &v = f.vigas[i];
        viga_incl_t &r = d.vigasIncl[i];
        r.grIni = v.grIni; r.grFin = v.grFin; r.apoyoIni = v.apoyoIni; r.apoyoFin = v.apoyoFin;
        r.ancho = v.ancho; r.canto = v.canto; r.id = v.id;
        // The order of these pointers ties barras[0] to barras[6] to the fields; barras[6] is
        // valorEstribo, checked after reading back.
        BYTE *b[7] = {&r.numBarras1, &r.diamBarras1, &r.numBarras2, &r.diamBarras2, &r.numEstribo, &r.diamEstribo, &r.valorEstribo};
        for (int k = 0; k < 7; k++) *b[k] = v.barras[k];
        r.numCargas = (int16_t)v.cargas.size();
        r.cargas = v.cargas.empty() ? NULL : (carga_incl_t *)mem_calloc(v.cargas.size(), sizeof(carga_incl_t));
        for (size_t j = 0; j < v.cargas.size(); j++)
            r.cargas[j] = carga_incl_t{v.cargas[j].tipo, v.cargas[j].hipotesis, v.cargas[j].valor,
                                       v.cargas[j].distancia1, v.cargas[j].distancia2, v.cargas[j].angulo};
        r.puntoPlano1 = punto_t{v.plano[0], v.plano[1]};
        r.puntoPlano2 = punto_t{v.plano[2], v.plano[3]};
        r.xIni = v.coordenadas[0]; r.yIni = v.coordenadas[1]; r.zIni = v.coordenadas[2];
        r.xFin = v.coordenadas[3]; r.yFin = v.coordenadas[4]; r.zFin = v.coordenadas[5];
    }
    d.divisorPl2A = f.pl2A;
    d.divisorPl2B = f.pl2B;
    d.opcionMallas = f.mallas;
    d.divisorMinNeg = f.minNeg;
    d.divisorMinPos = f.minPos;
    return d;
}

TEST_F(DatosObra, Version9BytesDeLaTabla)
{
    PruebaObraFichero f;
    f.numGrupos = 3;
    f.mallas = 1;
    datos_obra_t d = Datos(f);
    fvi_graba(OBRA, &d);
    std::string b = fichero();
    EXPECT_EQ(b, prueba_datosobr(f, 9));
    EXPECT_EQ(b.size(), 2u + 1 + 2 + 2 + 2 * 3 + 2 + 2 + 2 + 7);
    f.vigas = {VigaConDosCargas()};
    datos_obra_t d2 = Datos(f);
    fvi_graba(OBRA, &d2);
    EXPECT_EQ(fichero(), prueba_datosobr(f, 9));
    // One beam with two loads adds 123 bytes: 14 of leading fields, 7 of bars, 2 for the load
    // count, 2 x 10 of loads, 4 doubles of plane points and 6 doubles of coordinates. The exact
    // sum also shows that the second save replaces the file instead of appending to it.
    EXPECT_EQ(fichero().size(), b.size() + 4 + 10 + 7 + 2 + 20 + 32 + 48);
    fvi_libera(&d2);
    EXPECT_EQ(d2.vigasIncl, nullptr);
    // Read back, every field.
    datos_obra_t r{};
    ASSERT_EQ(fvi_lee(OBRA, &r), 1);
    EXPECT_EQ(r.numGrupos, 3);
    EXPECT_EQ(r.idSiguiente, 2);
    EXPECT_EQ(r.reservado, 0);
    ASSERT_EQ(r.numVigasIncl, 1);
    const viga_incl_t &v = r.vigasIncl[0];
    EXPECT_EQ(v.grFin, 200);
    EXPECT_EQ(v.id, 7);
    EXPECT_EQ(v.valorEstribo, 8);
    ASSERT_EQ(v.numCargas, 2);
    EXPECT_EQ(v.cargas[1].angulo, 270);
    EXPECT_EQ(v.cargas[1].distancia2, 90);
    EXPECT_DOUBLE_EQ(v.puntoPlano2.y, 4.5);
    EXPECT_DOUBLE_EQ(v.zFin, 6.);
    EXPECT_EQ(r.divisorMinPos, 16);
    fvi_libera(&r);
}

TEST_F(DatosObra, FicheroAusente)
{
    datos_obra_t d{};
    d.numPlantas = 77;
    EXPECT_EQ(fvi_lee(OBRA, &d), 0);
    EXPECT_EQ(d.numPlantas, 77);
    // Set to 0 first so that the 1 expected below can only come from the failed load, which puts
    // the option back to its default. The plain fvi_lee above leaves its record untouched instead.
    fvi_asigna_opcion_mallas(0);
    EXPECT_EQ(fvi_lee_datos_obra(OBRA), 0);
    EXPECT_EQ(fvi_opcion_mallas(), 1);
}

TEST_F(DatosObra, VersionesAntiguas)
{
    // Load values of versions up to 6 are converted under this unit system; the end of the test
    // repeats version 6 with system 1, where they stay as stored.
    Internacional.sistema_unidades = 2;
    for (uint16_t version = 1; version <= 9; version++) {
        PruebaObraFichero f;
        f.reservado = 5;
        PruebaVigaFichero v = VigaConDosCargas();
        v.grFin = version <= 4 ? 0xFF : 200;   // one byte: 255 is none
        v.plano[0] = 1.25;
        f.vigas = {v};
        pon_fichero(prueba_datosobr(f, version));
        datos_obra_t r{};
        ASSERT_EQ(fvi_lee(OBRA, &r), 1) << version;
        ASSERT_EQ(r.numVigasIncl, 1);
        const viga_incl_t &g = r.vigasIncl[0];
        // The one-byte 255 of versions up to 4 must be widened to USHRT_MAX, not read as 255.
        EXPECT_EQ(g.grFin, version <= 4 ? USHRT_MAX : 200) << version;
        EXPECT_EQ(g.apoyoFin, 4);
        EXPECT_EQ(g.cargas[0].valor, version <= 6 ? 999 : 1000) << version;
        EXPECT_EQ(g.cargas[1].valor, version <= 6 ? -20 : -20);
        EXPECT_DOUBLE_EQ(g.puntoPlano1.x, 1.25);
        EXPECT_DOUBLE_EQ(g.puntoPlano2.y, 4.5);
        // Only version 9 stores the end coordinates; for older files DBL_MAX marks them as absent.
        EXPECT_EQ(g.xIni == DBL_MAX, version <= 8) << version;
        EXPECT_EQ(g.zFin == DBL_MAX, version <= 8);
        // Fields a version lacks get a fixed value: the pl2 divisors are 0 before version 2,
        // reservado is 1 before 3, the mesh option is 1 before 4 and the minimum divisors are 0
        // before 6.
        EXPECT_EQ(r.divisorPl2A, version >= 2 ? 10 : 0) << version;
        EXPECT_EQ(r.reservado, version <= 2 ? 1 : 5) << version;
        EXPECT_EQ(r.opcionMallas, version >= 4 ? 0 : 1) << version;
        EXPECT_EQ(r.divisorMinNeg, version >= 6 ? 14 : 0) << version;
        fvi_libera(&r);
    }
    Internacional.sistema_unidades = 1;
    PruebaObraFichero f;
    f.vigas = {VigaConDosCargas()};
    pon_fichero(prueba_datosobr(f, 6));
    datos_obra_t r{};
    fvi_lee(OBRA, &r);
    EXPECT_EQ(r.vigasIncl[0].cargas[0].valor, 1000);   // unit system 1: as stored
    fvi_libera(&r);
}

TEST_F(DatosObra, PrefijosYCuentasDanyadas)
{
    PruebaObraFichero f;
    f.grupos = {"A", "BC"};
    PruebaVigaFichero v = VigaConDosCargas();
    f.vigas = {v, v};
    const std::string bien = prueba_datosobr(f, 9);
    // Every prefix of the file is refused as a short read.
    for (size_t n = 0; n < bien.size(); n += (n < 40 ? 1 : 17)) {
        pon_fichero(bien.substr(0, n));
        EXPECT_EXIT(
            {
                datos_obra_t r{};
                fvi_lee(OBRA, &r);
            },
            ::testing::ExitedWithCode(4), "DATOS.OBR")
            << n;
    }
    // Counts made larger: the name, a group name, the groups, the beams, the loads.
    const size_t nombre = 0, grupos = 5, grupo1 = 7, vigas = 7 + 3 + 4 + 2 + 2, cargas = vigas + 2 + 4 + 10 + 7;
    for (size_t pos : {nombre, grupos, grupo1, vigas, cargas}) {
        for (uint8_t valor : {0x7F, 0xFF}) {
            std::string b = bien;
            // Counts are two bytes, low byte first, so this changes the high one: a beam count of
            // 2 becomes 0x7F02 = 32514 or 0xFF02 = 65282, far more than the file holds.
            b[pos + 1] = (char)valor;
            pon_fichero(b);
            EXPECT_EXIT(
                {
                    prueba_omite(2);
                    datos_obra_t r{};
                    fvi_lee(OBRA, &r);
                },
                ::testing::ExitedWithCode(4), "")
                << pos;
        }
    }
}

TEST_F(DatosObra, EstadoDelModuloIdaYVuelta)
{
    Internacional.norma = 5;   // pl² defaults 32 and 18
    // Must follow the change of design code, because the built-in divisors are chosen from it.
    def_inicializa();
    punto_t p = {1., 2.};
    carga_incl_t *c = cinc_crea();
    array_t *cargas = arr_CrearPunteros();
    arr_AnyadirPuntero(cargas, c);
    vinc_crea(0, 200, 1, 2, 30, 50, cargas, &p);
    vinc_crea(1, USHRT_MAX, 3, 0, 25, 40, NULL, &p);
    // Frees the load as well as the array, before anything is saved. The beam therefore needs its
    // own copy, and the load found after reading back confirms it.
    arr_DestruirPunteros(cargas, mem_free);
    fvi_asigna_divisor_pl2(0, 5);
    fvi_asigna_divisor_pl2(1, 8);
    fvi_asigna_divisor_min(0, 0);
    fvi_asigna_divisor_min(1, 7);
    fvi_asigna_opcion_mallas(0);
    // Raised by hand so that the check after saving proves that the save clears it.
    vinc_asigna_cambios(CIERTO);
    obra_uni_t *ob = obu_crea(NULL, 4, NULL, "CASA", 220, 3);
    EXPECT_STREQ(obu_nombre_obra(), "CASA");
    EXPECT_EQ(fvi_graba_datos_obra(OBRA, ob), 1);
    EXPECT_FALSE(vinc_hay_cambios());
    // Empties the list and resets the counter, so the beams and the next id 3 found below can only
    // come from the file.
    vinc_libera_todas();
    vinc_asigna_id_siguiente(1);
    ASSERT_EQ(fvi_lee_datos_obra(OBRA), 1);
    EXPECT_EQ(vinc_id_siguiente(), 3);
    ASSERT_NE(vinc_lista(), nullptr);
    ASSERT_EQ(arr_GetNumElementos(vinc_lista()), 2u);
    viga_incl_t *a = vinc_busca(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->grFin, 200);
    ASSERT_EQ(a->numCargas, 1);
    EXPECT_EQ(a->cargas[0].tipo, 1);
    EXPECT_EQ(vinc_busca(2)->grFin, USHRT_MAX);
    // Divisors 1..7 become the defaults; 0 and 8 are kept.
    EXPECT_EQ(fvi_divisor_pl2(0), 32);
    EXPECT_EQ(fvi_divisor_pl2(1), 8);
    EXPECT_EQ(fvi_divisor_min(0), 0);
    EXPECT_EQ(fvi_divisor_min(1), def_entero_linea(166));
    EXPECT_EQ(fvi_opcion_mallas(), 0);
    obu_libera(ob);   // frees the inclined beams too
    EXPECT_EQ(vinc_lista(), nullptr);
    // A file without beams leaves the list empty.
    datos_obra_t vacio{};
    fvi_graba(OBRA, &vacio);
    // Created after the empty file is written, so the list is not empty when the load starts and
    // the load itself has to clear it.
    vinc_crea(0, 0, 1, 1, 30, 50, NULL, &p);
    ASSERT_EQ(fvi_lee_datos_obra(OBRA), 1);
    EXPECT_EQ(vinc_lista(), nullptr);
}

TEST_F(DatosObra, ResumenDeObraExigeSinPlanta)
{
    int x = 0;
    auto inf = prueba_informes([&] {
        obra_uni_t *ob = obu_crea(&x, 1, NULL, "X", 1, 1);
        // Cleared before the release so that obu_libera cannot reach the local x through this
        // field. Over both calls exactly one report is expected.
        ob->planta = NULL;
        obu_libera(ob);
    });
    ASSERT_EQ(inf.size(), 1u);
    EXPECT_THAT(inf[0], Informe("pl == NULL && glpi == NULL"));
}

}  // namespace

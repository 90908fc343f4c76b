// The readers of the slab model's work files (patch-node records, loose
// bars) on files written from their layout, sound and damaged, and the slab
// of a bar.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "lcrechazo.h"
#include "lcretal.h"
#include "prueba_alineaciones.h"
#include "prueba_informes.h"
#include "prueba_retal.h"
#include "prueba_termina.h"
#include "veassert.h"
#include "velkio.h"

namespace {

// Fixture for the record readers: abre writes given bytes under the unit's directory, opens them
// for the readers and keeps the handle in abiertos, so a test that stops at a failed ASSERT still
// has its files closed.
class Retal : public PruebaRegistro {
protected:
    // The bytes as a tracked file of the drive, opened for reading.
    FILE *abre(const std::string &nombre, const std::string &bytes)
    {
        UnidadPrueba::escribe(unidad.en(nombre), bytes);
        FILE *f = lc_fopen(("/" + nombre).c_str(), "rb", "prueba", __LINE__);
        abiertos.push_back(f);
        return f;
    }
    void TearDown() override
    {
        // The files live on the unit of the base fixture, so they are closed before its own
        // TearDown runs.
        for (FILE *f : abiertos) lc_fclose(f);
        PruebaRegistro::TearDown();
    }
    std::vector<FILE *> abiertos;
};

TEST_F(Retal, RegistrosDeRetalesLeidosCampoACampo)
{
    RetalPrueba a{2, 3, 5, {{10, 0, 0.5, -0.25}}, {77}, {{11, 1, 0, 0}, {12, 0, 1.5, 2.5}}, {101, 102},
                  {{13, 'Z', 40, 0.125, 0}}};
    RetalPrueba b{4, 1, 0, {}, {}, {}, {103}, {{14, 'A', 41, 0, 0}}};   // connected and beam nodes only
    FILE *f = abre("RETAL.TMP", prueba_retal_tmp(6, {{a, b}, {}}));
    uint8_t sub[2];
    // The two bytes ahead of the first record are consumed here, because lc_lee_nudosretal expects
    // to start right at a record or at an end mark.
    lc_fread(sub, 1, 2, f, "prueba", __LINE__);
    uint16_t x, y, nuevos;
    lc_nudosretal_t r;
    ASSERT_EQ(lc_lee_nudosretal(f, &x, &y, &nuevos, &r), 1);
    EXPECT_EQ(x, 2);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(nuevos, 5);
    ASSERT_EQ(r.nudosinter, 1);
    ASSERT_EQ(r.nudoscont, 2);
    ASSERT_EQ(r.nudosvig, 1);
    EXPECT_EQ(r.nudosinteriores[0].nudo, 10u);
    EXPECT_EQ(r.nudosinteriores[0].dy, -0.25);
    EXPECT_EQ(r.nudosdesconectados[0], 77);
    EXPECT_EQ(r.nudoscontorno[1].nudoconex, 0);
    EXPECT_EQ(r.nudoscontorno[1].dx, 1.5);
    EXPECT_EQ(r.nudosconectados[1], 102);
    EXPECT_EQ(r.nudosvigas[0].coaccion, 'Z');
    EXPECT_EQ(r.nudosvigas[0].nudoviga, 40);
    EXPECT_EQ(r.nudosvigas[0].dx, 0.125);
    lc_libera_nudosretal(&r);
    // Freeing also nulls the pointers, so the same r can take the next record.
    EXPECT_EQ(r.nudosinteriores, nullptr);
    ASSERT_EQ(lc_lee_nudosretal(f, &x, &y, &nuevos, &r), 1);
    // Record b has no interior, disconnected or contour nodes: a table with a zero count comes
    // back as a null pointer.
    EXPECT_EQ(r.nudosinteriores, nullptr);
    EXPECT_EQ(r.nudosdesconectados, nullptr);
    EXPECT_EQ(r.nudoscontorno, nullptr);
    EXPECT_EQ(r.nudosvigas[0].coaccion, 'A');
    lc_libera_nudosretal(&r);
    EXPECT_EQ(lc_lee_nudosretal(f, &x, &y, &nuevos, &r), 0);   // end of mesh 1
    EXPECT_EQ(lc_lee_nudosretal(f, &x, &y, &nuevos, &r), 0);   // mesh 2: no patch with nodes
    // Both end marks have been consumed, so the position must equal the file size; a reader taking
    // a byte too many or too few would miss it.
    EXPECT_EQ(lc_ftell64(f), (int64_t)prueba_retal_tmp(6, {{a, b}, {}}).size());
}

TEST_F(Retal, FicheroQueEmpiezaPorLaMarcaNoTieneRegistros)
{
    FILE *f = abre("RETAL.TMP", std::string("\xFF\xFF", 2));
    // The 9s are sentinels: they differ from anything in the file, so an untouched variable can be
    // told from one that was read.
    uint16_t x = 9, y = 9, nuevos = 9;
    lc_nudosretal_t r;
    EXPECT_EQ(lc_lee_nudosretal(f, &x, &y, &nuevos, &r), 0);
    EXPECT_EQ(y, 9);   // nothing more read
    // r was never initialised, so the null must come from the reader, even when it returns 0.
    EXPECT_EQ(r.nudosinteriores, nullptr);
}

// Counts past the file are refused before anything is allocated, naming
// the file and the patch.
TEST_F(Retal, RegistrosDanyadosSeRechazan)
{
    RetalPrueba a{2, 3, 0, {{10, 0, 0, 0}}, {}, {{11, 0, 0, 0}}, {101}, {}};
    std::string bueno;
    prueba_graba_retal(bueno, a);
    std::string cuenta_grande = bueno;
    // The three 16-bit fields x, y and nuevos take 6 bytes and each count takes 2, so the third
    // count is at bytes 10 and 11.
    cuenta_grande[6 + 4] = (char)0xFF, cuenta_grande[6 + 5] = (char)0xFF;   // 65535 contour nodes
    struct Caso {
        const char *que;
        std::string bytes;
        const char *en_razon;
    } casos[] = {
        {"vacío", "", "acaba donde se esperaba un retal"},
        {"cabecera cortada", bueno.substr(0, 9), "columna 2"},
        {"tabla cortada", bueno.substr(0, bueno.size() - 1), "retal (2, 3)"},
        {"cuenta enorme", cuenta_grande, "retal (2, 3)"},
    };
    for (const Caso &c : casos) {
        // Each case rewrites the same name; the earlier handles stay open in abiertos until
        // TearDown but are not read again.
        FILE *f = abre("RETAL.TMP", c.bytes);
        uint16_t x, y, nuevos;
        lc_nudosretal_t r;
        // Cleared so that the message of the previous case cannot satisfy the searches below.
        razon.clear();
        EXPECT_EQ(termina([&] { lc_lee_nudosretal(f, &x, &y, &nuevos, &r); }), LC_RECHAZO_FICHERO) << c.que;
        EXPECT_NE(razon.find("RETAL.TMP"), std::string::npos) << c.que << ": " << razon;
        EXPECT_NE(razon.find(c.en_razon), std::string::npos) << c.que << ": " << razon;
    }
}

// Mesh 1 (the second) has bars 2..3 of the file.
TEST_F(Retal, BarrasSueltasDeLaMallaActual)
{
    s_fileSueltas = abre("SUELTAS.LOS", prueba_sueltas_los({{1, 2, 3, 4, 0.2},
                                                            {5, 6, 7, 8, 0.3},
                                                            {9, 10, 11, 12, 0.35},
                                                            {13, 14, 15, 16, 0.4}}));
    // Cumulative counts: mesh m owns the bars from cuentas[m] up to but excluding cuentas[m + 1],
    // here indices 1 and 2, which start with nodes 5 and 9.
    std::vector<uint16_t> cuentas{0, 1, 3};
    s_numSueltasMalla = cuentas.data();
    s_numMallaAbsoluta = 1;
    lc_lee_barras_sueltas();
    ASSERT_NE(s_tablaBarrasSueltas, nullptr);
    EXPECT_EQ(s_tablaBarrasSueltas[0].nudo1, 5u);
    EXPECT_EQ(s_tablaBarrasSueltas[1].nudoReceptor2, 12u);
    EXPECT_EQ(s_tablaBarrasSueltas[1].canto, 0.35);
    mem_free(s_tablaBarrasSueltas);
    // Reset to null so that the last check on this pointer proves the refused call left no table
    // behind.
    s_tablaBarrasSueltas = NULL;
    // a count past the file: refused naming it and the mesh, nothing allocated
    cuentas = {0, 1, 5};
    // Assigning to the vector may move its storage, so the pointer is taken again. Mesh 1 now
    // claims indices 1 to 4 and the file ends at 3.
    s_numSueltasMalla = cuentas.data();
    razon.clear();
    EXPECT_EQ(termina([] { lc_lee_barras_sueltas(); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("SUELTAS.LOS"), std::string::npos) << razon;
    // Messages count meshes from 1, so index 1 is reported as 2.
    EXPECT_NE(razon.find("malla 2"), std::string::npos) << razon;
    EXPECT_EQ(s_tablaBarrasSueltas, nullptr);
    // These globals point to a local vector and to a file that TearDown closes, so they must not
    // outlive the test.
    s_fileSueltas = NULL, s_numSueltasMalla = NULL;
}

// Limit nodes 0..1, slab 0 nodes 2..4, slab 1 nodes 5..6.
TEST_F(Retal, LosaDeUnaBarra)
{
    // The table holds where each slab's nodes begin: t[1] = 2, t[2] = 5, t[3] = 7, slab k owning
    // t[k + 1] up to but excluding t[k + 2].
    std::vector<uint32_t> t = prueba_tabla_nudos(2, {3, 2});
    s_numNudosCont[0] = t.data();
    s_numDeLosas = 2;
    std::vector<lc_losa_prulos_t> losas(2);
    losas[0].canto = 0.25, losas[0].tipo = 'L', losas[0].modulo_balasto = 4000, losas[0].desnivel = -0.1;
    losas[1].canto = 0.35, losas[1].tipo = 'R';
    s_DatosLosa = losas.data();
    char tipo = 0;
    double k = -1, desnivel = -1;
    EXPECT_EQ(lc_datos_losa_de_barra(2, 4, &tipo, &k, &desnivel), 0.25);
    EXPECT_EQ(tipo, 'L');
    EXPECT_EQ(k, 4000);
    EXPECT_EQ(desnivel, -0.1);
    // The ends may come in descending order, and null is accepted for the outputs the caller does
    // not want.
    EXPECT_EQ(lc_datos_losa_de_barra(6, 5, NULL, NULL, NULL), 0.35);
    // The first end picks the slab and the second is checked against it: node 3 gives slab 0, and
    // 5 is not below t[2] = 5.
    EXPECT_EQ(termina([] { lc_datos_losa_de_barra(3, 5, NULL, NULL, NULL); }), 4);
    EXPECT_EQ(informes("extremo < s_numNudosCont[0][losa + 2]"), 1);
    // Reversed, node 5 gives slab 1 and node 3 falls under its start, so the other bound is the
    // one reported.
    EXPECT_EQ(termina([] { lc_datos_losa_de_barra(5, 3, NULL, NULL, NULL); }), 4);
    EXPECT_EQ(informes("extremo >= s_numNudosCont[0][losa + 1]"), 1);
    s_numNudosCont[0] = NULL, s_DatosLosa = NULL;
}

}   // namespace

// Tests of the beam series row: the abbreviation table of the beam labels
// (51 series filled, more refused without writing past the table), the
// cells of the series dialog, the series given to every beam but the kinds
// that take none, and the series a beam is shown with.
#include "ser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../vigas/tests/prueba_obra_vigas.h"
#include "progvar.h"
#include "prueba_informes.h"
#include "textuni.h"
#include "vdefobra.h"
#include "viga.h"

namespace {

// Fixture that swaps the two series lists of the global job data for vectors it owns. Only the
// count and pointer structures are saved and put back; the job's own series stay untouched.
class SeriesVigas : public ObraVigas {
protected:
    void SetUp() override
    {
        ObraVigas::SetUp();
        ser_reinicia();
        normales_ = vdefObra.datosRes.VigasNormales;
        cimentacion_ = vdefObra.datosRes.VigasCimentacion;
    }
    void TearDown() override
    {
        // The job's lists go back before the base teardown and before the vectors are destroyed;
        // otherwise the global data would keep pointers to freed memory.
        vdefObra.datosRes.VigasNormales = normales_;
        vdefObra.datosRes.VigasCimentacion = cimentacion_;
        ser_reinicia();
        ObraVigas::TearDown();
    }
    // n normal series (pens 1..n, series 0 without description) and one
    // foundation series of pen 40, in place of the job's while the test runs.
    void series(uint16_t n)
    {
        lista_.assign(n, serie_vigas_t{});
        for (uint16_t i = 0; i < n; i++) {
            lista_[i].valor = (uint16_t)(i + 1);
            // Only series 1 has a text, a literal that must be neither written nor freed; series 0
            // and those from 2 on have a null description.
            lista_[i].descripcion = i == 0 ? NULL : const_cast<char *>(i == 1 ? "Serie B" : (char *)nullptr);
        }
        cim_.assign(1, serie_vigas_t{});
        cim_[0].valor = 40;
        // Set after the vectors are filled, since assign may move their storage; a test that calls
        // this again gets fresh pointers.
        vdefObra.datosRes.VigasNormales = {n, lista_.data()};
        vdefObra.datosRes.VigasCimentacion = {1, cim_.data()};
    }
    lista_series_vigas_t normales_{}, cimentacion_{};
    std::vector<serie_vigas_t> lista_, cim_;
};

TEST_F(SeriesVigas, AbreviaturasHasta51Series)
{
    for (uint16_t n : {1, 51, 52}) {
        SCOPED_TRACE(n);
        series(n);
        // One entry more than the longest list, 52. Address 1 is only compared, never read, and
        // tells an untouched entry from one set to null.
        std::vector<char *> t(53, reinterpret_cast<char *>(1));   // a mark in every entry
        const std::vector<std::string> cajas = prueba_informes([&] { ser_crea_abreviaturas(t.data()); });
        EXPECT_EQ(cajas.size(), n > SER_MAX_SERIES ? 1u : 0u) << "more than 51 series reported";
        EXPECT_EQ(t[0], nullptr);
        // For n = 52 this is 51: entries 1 to 50 hold empty, non-null strings, and 51 and 52 keep
        // the mark. For n = 1 the marks start at entry 1.
        const uint16_t llenas = n > SER_MAX_SERIES ? SER_MAX_SERIES : n;
        for (uint16_t i = 1; i < llenas; i++) EXPECT_STREQ(t[i], "") << i;
        for (size_t i = llenas > 1 ? llenas : 1; i < t.size(); i++)
            EXPECT_EQ(t[i], reinterpret_cast<char *>(1)) << "nothing written past the series: " << i;
        // The table still holds marks here, so the release must leave those entries alone: address
        // 1 was never allocated.
        prueba_informes([&] { ser_libera_abreviaturas(t.data()); });
        for (uint16_t i = 1; i < llenas; i++) EXPECT_EQ(t[i], nullptr);
    }
}

TEST_F(SeriesVigas, CeldasDelDialogo)
{
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);
    series(3);
    char b[64];
    EXPECT_STREQ(ser_celda(0, 0, b, sizeof b), "0");
    // Column 4 shows the pen, which is the index plus one here: series 2 gives 3.
    EXPECT_STREQ(ser_celda(2, 4, b, sizeof b), "3");
    EXPECT_STREQ(ser_celda(0, 5, b, sizeof b), tu_texto(181)) << "series 0 without description";
    // Without this, an empty text 181 would let the comparison above pass with a blank cell.
    EXPECT_STRNE(tu_texto(181), "");
    EXPECT_STREQ(ser_celda(1, 5, b, sizeof b), "Serie B");
    EXPECT_STREQ(ser_celda(2, 5, b, sizeof b), "") << "another series without description";
    EXPECT_STREQ(ser_celda(1, 6, b, sizeof b), "");
    EXPECT_STREQ(ser_celda(1, 9, b, sizeof b), "ERROR");
    EXPECT_STREQ(ser_celda(3, 0, b, sizeof b), "") << "beyond the series";
    tu_cierra();
    progEje = 0;
}

TEST_F(SeriesVigas, TodasLasVigasSalvoLasQueNoTomanSerie)
{
    series(3);
    lista_t *l = pl_vigas(ope_GrupoActual);
    // Five beams take the excluded kinds, so a sixth is needed to see the series given.
    ASSERT_GE(l_longitud(l), 6);
    const tipoViga_t tipos[] = {(tipoViga_t)6, (tipoViga_t)7, (tipoViga_t)26, (tipoViga_t)27, (tipoViga_t)28};
    std::vector<viga_t *> vs;
    for (nodo_lista_t *n = l_primero(l); n != NULL; n = l_siguiente(n, l)) vs.push_back((viga_t *)l_dato(n));
    std::vector<tipoViga_t> antes;
    for (size_t i = 0; i < vs.size(); i++) {
        antes.push_back(vs[i]->secViga.tipoViga);
        if (i < 5) vs[i]->secViga.tipoViga = tipos[i];
        vi_asigna_serie_armado(0, vs[i]);
    }
    ser_pon_serie_elegida(2);
    ser_da_serie_a_todas(ope_GrupoActual);
    for (size_t i = 0; i < vs.size(); i++) {
        EXPECT_EQ(vi_serie_armado(vs[i]), i < 5 ? 0 : 2) << i;
        // Checked while the beam still has its test kind, which the next line undoes.
        EXPECT_EQ(ser_viga_con_serie(vs[i]), i >= 5);
        vs[i]->secViga.tipoViga = antes[i];
    }
    EXPECT_TRUE(pl_hayCambios(ope_GrupoActual));
}

TEST_F(SeriesVigas, LaSerieDeUnaVigaNoSeLeeFueraDeSuLista)
{
    series(3);
    viga_t *vi = (viga_t *)l_dato(l_primero(pl_vigas(ope_GrupoActual)));
    const tipoViga_t antes = vi->secViga.tipoViga;
    vi_asigna_serie_armado(2, vi);
    EXPECT_EQ(ser_serie_de_viga(vi)->valor, 3);
    // Series 9 of a list of three falls back to index 2, whose pen is 3.
    vi_asigna_serie_armado(9, vi);
    EXPECT_EQ(ser_serie_de_viga(vi)->valor, 3) << "beyond the normal list: its last series";
    // The beam keeps series 9, but now the foundation list is read; pen 40 lies outside the normal
    // pens 1 to 3, so it shows which list answered.
    vi->secViga.tipoViga = VCIMENTACION;
    EXPECT_EQ(ser_serie_de_viga(vi)->valor, 40) << "a foundation beam beyond the single foundation series";
    vi->secViga.tipoViga = antes;
}

}  // namespace

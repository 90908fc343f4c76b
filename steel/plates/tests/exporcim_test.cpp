// The column bases written for the foundation program: the export file's
// bytes field by field (header, the configuration record, a concrete and
// a steel column with their base data and the six force arrays), the
// identification file written once, a second export rewriting only the
// export, and a failed write that leaves the old export and goes on.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "array.h"
#include "configpl.h"
#include "datancl.h"
#include "descpiez.h"
#include "exporcim.h"
#include "piezas.h"
#include "placas_prueba.h"
#include "prueba_informes.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Little-endian bytes of the values, as the export writes them.
struct Bytes {
    std::string b;
    Bytes &u16(uint16_t v) { return raw(&v, 2); }
    Bytes &u32(uint32_t v) { return raw(&v, 4); }
    Bytes &byte(uint8_t v) { return raw(&v, 1); }
    Bytes &d(double v) { return raw(&v, 8); }
    Bytes &cad(const std::string &s) { return u16((uint16_t)s.size()).raw(s.data(), s.size()); }
    Bytes &raw(const void *p, size_t n)
    {
        b.append((const char *)p, n);
        return *this;
    }
};

// What a record writer writes, in memory.
template <class F> std::string bytes_de(F graba)
{
    char *datos = NULL;
    size_t tam = 0;
    FILE *f = open_memstream(&datos, &tam);
    graba(f);
    std::fclose(f);
    std::string s(datos, tam);
    std::free(datos);
    return s;
}

array_t *valores(std::initializer_list<double> v)
{
    array_t *a = arr_Crear(0, elem_DOUBLE, 0);
    for (double x : v) arr_AnyadirDouble(a, x);
    return a;
}

class ExportacionCimentacion : public MaterialesPlacas {
protected:
    void SetUp() override
    {
        MaterialesPlacas::SetUp();
        if (HasFatalFailure()) return;
        obra.comentario = cad_duplica("Edificio A");
        obra.norma_hormigon = 1;
        obra.norma_acero_conformado = 2;
        obra.norma_acero_laminado = 2;
        obra.numHipotesis = 2;
        obra.tipoHipotesis = (uint16_t *)mem_calloc(2, sizeof(uint16_t));
        obra.tipoHipotesis[1] = 3;
        obra.hormigon_cimentacion = 4;
        obra.acero_barras_pilares = 1;
        obra.conf_placas = configpl_crea_por_defecto();
        pilares = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(pilares, pilar(descpiez_crea_hormigon_rectangular(0.3, 0.4), "P1", NULL));
        arr_AnyadirPuntero(pilares, pilar(descpiez_crea_rectangulo_macizo(0.2, 0.3, NULL), "P2",
                                          datancl_crea(NULL, CIERTO, 0., 0.)));
        ruta = unidad.en("OBRA.exp");
        cim = unidad.en("OBRA.cim");
    }
    void TearDown() override
    {
        for (uint32_t i = 0; i < arr_GetNumElementos(pilares); i++) {
            exporcim_libera_pilar((exporcim_pilar_t *)arr_GetPuntero(pilares, i));
            arr_SetPuntero(pilares, i, NULL);
        }
        arr_Destruir(pilares);
        exporcim_libera_obra(&obra);
        MaterialesPlacas::TearDown();
    }
    exporcim_pilar_t *pilar(descpiez_t *pieza, const char *ref, datancl_t *datos)
    {
        exporcim_pilar_t *p = (exporcim_pilar_t *)mem_calloc(1, sizeof(exporcim_pilar_t));
        p->pieza = pieza;
        p->x = 5.5;
        p->y = -1.25;
        p->angulo = 0.5;
        p->referencia = cad_duplica(ref);
        p->codigo = 7;
        for (int k = 0; k < 8; k++) p->armPilar[k] = (BYTE)(k + 1);
        p->datos = datos;
        p->axiles = valores({30., 31.});
        p->momentosX = valores({1., 2.});
        p->momentosY = valores({3., 4.});
        p->cortantesX = valores({5., 6.});
        p->cortantesY = valores({7., 8.});
        p->torsores = valores({9., 10.});
        return p;
    }
    std::string esperado() const
    {
        Bytes b;
        b.u16(1).byte(0).cad("Edificio A").u16(1).u16(2).u16(2).u16(4).u16(1).u16(2).u16(0).u16(3);
        b.b += bytes_de([&](FILE *f) { configpl_graba(obra.conf_placas, f); });
        b.u32(2);
        for (uint32_t i = 0; i < 2; i++) {
            const exporcim_pilar_t *p = (const exporcim_pilar_t *)arr_GetPuntero(pilares, i);
            b.b += bytes_de([&](FILE *f) { descpiez_graba(p->pieza, NULL, NULL, f); });
            b.d(5.5).d(-1.25).d(0.5).cad(i == 0 ? "P1" : "P2").u16(7);
            if (i == 0)
                for (int k = 1; k <= 6; k++) b.byte((uint8_t)k);   // the rectangle's three pairs
            else
                b.b += bytes_de([&](FILE *f) { datancl_graba(p->datos, f); });
            const double f[6][2] = {{30, 31}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
            for (const auto &par : f) b.u32(2).d(par[0]).d(par[1]);
        }
        return b.b;
    }
    exporcim_obra_t obra{};
    array_t *pilares = nullptr;
    std::filesystem::path ruta, cim;
};

TEST_F(ExportacionCimentacion, FicheroDeExportacionCampoACampo)
{
    ASSERT_TRUE(exporcim_exporta("/OBRA", &obra, NULL, pilares));
    EXPECT_EQ(UnidadPrueba::lee(ruta), esperado());
    Bytes id;
    id.raw("CIMEXPO", 7).cad("Edificio A");
    EXPECT_EQ(UnidadPrueba::lee(cim), id.b);
    // the datum record of the steel-like column is the anchorage zone's
    const std::string datos = bytes_de([&](FILE *f) {
        datancl_graba(((const exporcim_pilar_t *)arr_GetPuntero(pilares, 1))->datos, f);
    });
    EXPECT_EQ(datos.substr(0, 2), std::string("\x03\x00", 2));   // version 3, no plate
}

// A second export rewrites the export and leaves the identification file
// as the first one wrote it, though the titles changed.
TEST_F(ExportacionCimentacion, LaIdentificacionSeEscribeUnaVez)
{
    ASSERT_TRUE(exporcim_exporta("/OBRA", &obra, NULL, pilares));
    const std::string primera = UnidadPrueba::lee(cim);
    cad_libera(obra.comentario);
    obra.comentario = cad_duplica("Edificio B");
    ASSERT_TRUE(exporcim_exporta("/OBRA", &obra, NULL, pilares));
    EXPECT_EQ(UnidadPrueba::lee(cim), primera);
    EXPECT_NE(UnidadPrueba::lee(ruta).find("Edificio B"), std::string::npos);
}

// A write that cannot be made (the temporary's place taken by a folder)
// is reported once naming the file, answers FALSO and leaves the old
// export whole; the program goes on.
TEST_F(ExportacionCimentacion, UnaEscrituraFallidaDejaLaExportacionAnterior)
{
    ASSERT_TRUE(exporcim_exporta("/OBRA", &obra, NULL, pilares));
    const std::string antes = UnidadPrueba::lee(ruta);
    std::filesystem::create_directory(unidad.en("OBRA.exp.TM$"));
    cad_libera(obra.comentario);
    obra.comentario = cad_duplica("Edificio C");
    BOOL r = CIERTO;
    std::vector<std::string> informes = prueba_informes([&] { r = exporcim_exporta("/OBRA", &obra, NULL, pilares); });
    EXPECT_FALSE(r);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("OBRA.exp"), std::string::npos) << informes[0];
    EXPECT_EQ(UnidadPrueba::lee(ruta), antes);
}

}   // namespace

// Every character of the catalogs through the listing file and the plot
// file's text fields: written in the OEM code page, read back as itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "caracteres_catalogos.h"
#include "prueba_listado.h"
#include "prueba_salidas.h"
#include "prueba_informes.h"
#include "vplf.h"
#include "vplf_lee.h"

namespace {

class Caracteres : public PruebaSalidas {
protected:
    void SetUp() override
    {
        PruebaSalidas::SetUp();
        texto_de_los_catalogos(&oem_, &utf8_);
        ASSERT_GT(oem_.size(), 60u);
        ASSERT_NE(oem_.find('\xB5'), std::string::npos);   // the capital A with acute of the OEM page
        ASSERT_EQ(caracteres_de_los_catalogos().size(), oem_.size());   // every one has its OEM byte
    }
    std::string oem_, utf8_;
};

TEST_F(Caracteres, ElListadoLosGuardaYLosFormateaComoSon)
{
    listado_t *l = vlist_abre_listado("\\CAR.LST", 0);
    ASSERT_NE(l, nullptr);
    vlist_escribe_linea(l, oem_.c_str());
    vlist_inicia_tabla(l, VELKLIST_IZQUIERDA, 0, 0, 0, 0);
    vlist_celda_texto(l, VELKLIST_IZQUIERDA, 0, 0, 0, oem_.c_str());
    vlist_termina_tabla(l);
    vlist_cierra_listado(l);
    const V lineas = lineas_crlf(UnidadPrueba::lee(unidad.en("CAR.LST")));
    ASSERT_GE(lineas.size(), 2u);
    EXPECT_EQ(lineas[1], oem_);
    // laid out for a file as wide as the text: the line and the table cell come out unchanged
    const V hechas = formatea(lineas, FORMLIST_SIN_PAGINAS, static_cast<int32_t>(oem_.size()) + 8, FORMLIST_FICHERO,
                              nullptr, true);
    int vistas = 0;
    for (const std::string &h : hechas)
        if (h.find(oem_) != std::string::npos) vistas++;
    EXPECT_EQ(vistas, 2) << "the line and the cell";
}

TEST_F(Caracteres, ElTextoDelPlanoSeLeeComoSeGrabo)
{
    const std::string ruta = unidad.en("CAR.FPL").string();
    FILE *f = std::fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    vplf_graba_cadena(oem_.c_str(), f);
    std::fclose(f);
    f = std::fopen(ruta.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    BYTE codigo = 0;
    BOOL fin = FALSO;
    EXPECT_GT(vplf_lee_codigo(f, &codigo, &fin), 0);
    EXPECT_EQ(codigo, VPLF_CADENA);
    char *t = nullptr;
    EXPECT_GT(vplf_lee_cadena(f, &t), 0);
    std::fclose(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(prueba_toma(t), oem_);
}

}  // namespace

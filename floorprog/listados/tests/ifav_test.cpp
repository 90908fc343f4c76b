// Tests of the reading note of the beam reinforcement listing: the message
// sequences of the full and the reduced note with their keep-whole flags,
// the note printed on a job under way with its kept text moved whole to
// the next page, compressed printing off for the note and on again after
// it, arrays of different lengths refused, and no work file left behind.
#include "ifav.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "impresio.h"
#include "obrapath.h"
#include "prueba_informes.h"
#include "prueba_obra_casa.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

class NotaArmado : public PruebaObraCasa {
protected:
    void TearDown() override
    {
        im_Reinicia();
        PruebaObraCasa::TearDown();
    }
    static std::vector<uint16_t> numeros(const array_t *a)
    {
        std::vector<uint16_t> v;
        for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) v.push_back(arr_GetUShort(a, i));
        return v;
    }
    static std::string texto(uint16_t n) { return msg_texto(IFAV_CATALOGO, n); }
    // The note printed on a job of `lineas` lines a page after `antes`
    // lines of the listing; what the file holds.
    std::string imprime(BOOL reducido, uint16_t lineas, int antes, BOOL comprimido, BOOL *comprimidoDespues = nullptr)
    {
        vimpr_datos_t d;
        vimpr_salida_t *s = vimpr_abre_salida("\\NOTA.TXT", &d);
        EXPECT_NE(s, nullptr);
        d = {lineas, 80, 0, 0, 0, 0};
        EXPECT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
        for (int i = 0; i < antes; i++) im_Imprime("prueba", s, "linea %d\n", i);
        if (comprimido) im_Comprime(s);
        EXPECT_TRUE(ifav_imprime_informacion(s, &d, reducido));
        if (comprimidoDespues != nullptr) *comprimidoDespues = im_EsComprimido();
        EXPECT_TRUE(im_FinImpresion(nullptr));
        return UnidadPrueba::lee(unidad.en("NOTA.TXT"));
    }
};

TEST_F(NotaArmado, SecuenciasDeMensajes)
{
    struct {
        BOOL reducido;
        std::vector<uint16_t> mensajes;
        std::vector<uint16_t> enteros;   // kept whole
    } casos[] = {
        {FALSO, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, {11}},
        {CIERTO, {0, 1, 16, 2, 17, 18, 19, 20, 21}, {}},
    };
    for (auto &c : casos) {
        array_t *bloques = nullptr;
        array_t *m = ifav_mensajes(&bloques, c.reducido);
        ASSERT_NE(bloques, nullptr);
        EXPECT_EQ(numeros(m), c.mensajes) << c.reducido;
        ASSERT_EQ(arr_GetNumElementos(bloques), arr_GetNumElementos(m));
        std::vector<uint16_t> enteros;
        for (uint32_t i = 0; i < arr_GetNumElementos(m); i++)
            if (arr_GetBOOL(bloques, i)) enteros.push_back(arr_GetUShort(m, i));
        EXPECT_EQ(enteros, c.enteros) << c.reducido;
        arr_Destruir(m);
        arr_Destruir(bloques);
    }
}

// Each text once, in the note's order: the reduced note has 16 between 1
// and 2.
TEST_F(NotaArmado, ElReducidoLleva16Entre1Y2)
{
    const std::string t = imprime(CIERTO, 66, 0, FALSO);
    auto donde = [&](uint16_t n) { return t.find(texto(n).substr(0, 30)); };   // texts wrap at 80 columns
    const size_t p1 = donde(1), p16 = donde(16), p2 = donde(2);
    ASSERT_NE(p1, std::string::npos) << t;
    ASSERT_NE(p16, std::string::npos) << t;
    EXPECT_LT(p1, p16);
    EXPECT_LT(p16, p2);
    EXPECT_EQ(donde(3), std::string::npos);
}

// With text 11 kept whole, a page end that falls inside it moves it whole
// to the next page; in the reduced note nothing is kept whole.
TEST_F(NotaArmado, ElTextoEnteroPasaALaPaginaSiguiente)
{
    const std::string completa = imprime(FALSO, 66, 0, FALSO);
    const size_t inicio = completa.find(texto(11).substr(0, 20));
    ASSERT_NE(inicio, std::string::npos) << completa;
    // the lines before text 11, so that a page of that many and one more
    // ends inside it
    int lineas = 0;
    for (size_t i = 0; i < inicio; i++) lineas += completa[i] == '\n';
    const std::string t = imprime(FALSO, (uint16_t)(lineas + 1), 0, FALSO);
    const size_t salto = t.find('\f'), en11 = t.find(texto(11).substr(0, 20));
    ASSERT_NE(salto, std::string::npos) << t;
    ASSERT_NE(en11, std::string::npos) << t;
    EXPECT_LT(salto, en11) << t;
    EXPECT_EQ(t.find(texto(10)) < salto, true) << t;
}

TEST_F(NotaArmado, SinComprimirYComprimidoDespues)
{
    BOOL despues = FALSO;
    const std::string t = imprime(FALSO, 66, 2, CIERTO, &despues);
    EXPECT_TRUE(despues);
    EXPECT_NE(t.find(texto(0)), std::string::npos) << t;
}

TEST_F(NotaArmado, ArraysDeDistintaLongitudYFicheroDeTrabajo)
{
    vimpr_datos_t d = {66, 80, 0, 0, 0, 0};
    vimpr_salida_t *s = vimpr_abre_salida("\\NOTA.TXT", &d);
    ASSERT_TRUE(im_ComienzaImpresion(s, &d, nullptr));
    array_t *m = arr_Crear(0, elem_U_SHORT, 0), *b = arr_Crear(0, elem_BOOL, 0);
    arr_AnyadirUShort(m, 0);
    arr_AnyadirUShort(m, 1);
    arr_AnyadirBOOL(b, FALSO);
    const std::vector<std::string> informes =
        prueba_informes([&] { EXPECT_FALSE(ifav_lista_mensajes(s, &d, m, b)); }, 1);
    ASSERT_EQ(informes.size(), 1u);
    EXPECT_NE(informes[0].find("array_de_no_dividir"), std::string::npos) << informes[0];
    arr_AnyadirBOOL(b, FALSO);
    EXPECT_TRUE(ifav_lista_mensajes(s, &d, m, b));
    arr_Destruir(m);
    arr_Destruir(b);
    EXPECT_TRUE(im_FinImpresion(nullptr));
    // the note was built in a work file of the job's temporary folder, gone now
    char *tmp = opath_fichero_tmp(vdefObra.nombre, "X");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(tmp, sis, sizeof sis);
    cad_libera(tmp);
    const std::filesystem::path carpeta = std::filesystem::path(sis).parent_path();
    if (std::filesystem::exists(carpeta)) {
        for (auto &e : std::filesystem::directory_iterator(carpeta))
            EXPECT_NE(e.path().filename().string().rfind(IFAV_PREFIJO, 0), 0u) << e.path();
    }
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/infolarm.tmp")));
}

}  // namespace

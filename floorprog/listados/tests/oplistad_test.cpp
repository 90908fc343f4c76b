// Tests of the floor mode's listings box: the rows offered for a table of
// job states, in their order and with their codes and texts.  The box
// itself, a row run from it and its cancelling are the TRABEX session's.
#include "oplistad.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "acciones.h"
#include "prueba_planta.h"
#include "velkmsg.h"

namespace {

class CajaListados : public PruebaPlanta {
protected:
    std::vector<int> codigos(obra_t *o)
    {
        opl_filas_t f;
        opl_filas_listados(o, &f);
        return std::vector<int>(f.codigo, f.codigo + f.numFilas);
    }
};

TEST_F(CajaListados, FilasSegunElEstadoDeLaObra)
{
    pilar_t p[1] = {};
    struct Caso {
        const char *nombre;
        BOOL calculada, con_resultados;
        uint16_t pilares;
        int viento;
        std::vector<int> filas;
    } casos[] = {
        {"sin calcular", FALSO, FALSO, 1, VNT_NINGUNO, {8}},
        {"calculada sin pilares", CIERTO, CIERTO, 0, VNT_NINGUNO, {8}},
        {"calculada sin resultados", CIERTO, FALSO, 1, VNT_NINGUNO, {8}},
        {"calculada con pilares", CIERTO, CIERTO, 1, VNT_NINGUNO, {8, 10}},
        {"con viento", FALSO, FALSO, 0, VNT_GENERAL, {8, 14}},
        {"todo", CIERTO, CIERTO, 1, VNT_GENERAL, {8, 10, 14}},
    };
    for (const Caso &c : casos) {
        obra_t o = vdefObra;   // a view of the job with the state changed, never freed
        o.calculada = c.calculada;
        o.con_resultados = c.con_resultados;
        o.numPilares = c.pilares;
        o.pilar = c.pilares > 0 ? p : NULL;
        o.viento.viento = c.viento;
        EXPECT_EQ(codigos(&o), c.filas) << c.nombre;
    }
}

TEST_F(CajaListados, TextosDeLasFilas)
{
    obra_t o = vdefObra;
    o.viento.viento = VNT_GENERAL;
    opl_filas_t f;
    opl_filas_listados(&o, &f);
    ASSERT_EQ(f.numFilas, 2);
    EXPECT_EQ(std::string(f.texto[0]), msg_texto("/usr/VELK/BRALDEN/UNIDIR", 289));
    EXPECT_EQ(std::string(f.texto[1]), msg_texto("/usr/VELK/Q8W/ENTPIL2", 1250));
}

}  // namespace

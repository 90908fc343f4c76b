// Tests of the listing support: the group heading written as a kept block,
// the test over the groups outside a range, and the printed listing.
#include "lce.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "obranom.h"
#include "prueba_planta.h"
#include "velkmsg.h"

namespace {

// Checks the listing support against a job of a few floor groups: a search over the groups outside
// a range, the heading of a group, and the printing of a listing to a file. The fixture supplies a
// predicate that logs the groups it is asked about and says yes to a chosen set, so a search is
// judged by its answer and by its path. The listing tests write, close, and then read the
// resulting file back.
class Lce : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();   // groups of 1 and 3 floors
        s_vistos.clear();
        s_si.clear();
    }
    static std::vector<uint16_t> s_vistos, s_si;
    static int16_t prueba(uint16_t g, const obra_t *)
    {
        // Logged before the answer is looked up, so the group that ends the search appears in the
        // list too.
        s_vistos.push_back(g);
        for (uint16_t s : s_si)
            if (s == g) return 1;
        return 0;
    }
};
std::vector<uint16_t> Lce::s_vistos, Lce::s_si;

TEST_F(Lce, GruposFueraDelIntervalo)
{
    anyade_grupo(1);
    anyade_grupo(1);   // four groups
    // A range of one group answers 0 with no test made, 1 means a group outside said yes, and 2
    // that none did. With range 1-3 and yes for 0 and 4, the search stops at 0 and never asks 4.
    struct caso_t {
        uint16_t primero, ultimo;
        std::vector<uint16_t> si;   // groups the test answers yes
        int16_t respuesta;
        std::vector<uint16_t> vistos;
    } casos[] = {
        {2, 2, {0, 1, 3}, 0, {}},
        {0, 4, {1}, 2, {}},
        {1, 3, {}, 2, {0, 4}},
        {1, 3, {4}, 1, {0, 4}},
        {1, 3, {0, 4}, 1, {0}},
        {2, 4, {1}, 1, {0, 1}},
        {0, 2, {}, 2, {3, 4}},
        {2, 3, {2, 3}, 2, {0, 1, 4}},   // the range's own groups are never tested
    };
    for (const caso_t &c : casos) {
        s_vistos.clear();
        s_si = c.si;
        EXPECT_EQ(lce_algun_grupo_fuera(c.primero, c.ultimo, &vdefObra, prueba), c.respuesta)
            << c.primero << "-" << c.ultimo;
        EXPECT_EQ(s_vistos, c.vistos) << c.primero << "-" << c.ultimo;
    }
}

TEST_F(Lce, LaCabeceraDeUnGrupoEsUnBloqueDeDosLineas)
{
    obra_pon_nombre_grupo_o_planta(&vdefObra, 2, "Tipo");
    const std::string ruta = "/LISTADO.LIS";
    listado_t *l = vlist_abre_listado(ruta.c_str(), 0);
    ASSERT_NE(l, nullptr);
    lce_cabecera_grupo(l, 2, &vdefObra);
    lce_cabecera_grupo(l, 0, &vdefObra);
    vlist_cierra_listado(l);
    const std::string t = UnidadPrueba::lee(unidad.en("LISTADO.LIS"));
    char *cim = obra_nombre_grupo_o_cimentacion(&vdefObra, 0);
    // The literals are split after \x1b because a hex escape takes in the hex digits that follow
    // it, and C, B and F are hex digits.
    const std::string esperado = "\x1b" "CB\r\n2\t\r\nGrupo 2: Tipo\r\nNumero de plantas del grupo: 3\r\n\x1b" "FB\r\n\r\n"
                                 "\x1b" "CB\r\n2\t\r\nGrupo 0: " + std::string(cim) +
                                 "\r\nNumero de plantas del grupo: 1\r\n\x1b" "FB\r\n\r\n";
    cad_libera(cim);
    EXPECT_THAT(t, testing::EndsWith(esperado));
    // A group the job does not hold is reported and written without floors.
    l = vlist_abre_listado(ruta.c_str(), 0);
    std::vector<std::string> cajas = prueba_informes([&] { lce_cabecera_grupo(l, 9, &vdefObra); });
    vlist_cierra_listado(l);
    EXPECT_EQ(cajas.size(), 1u);
    EXPECT_THAT(UnidadPrueba::lee(unidad.en("LISTADO.LIS")), testing::HasSubstr("Numero de plantas del grupo: 0"));
}

TEST_F(Lce, ElListadoImpresoVaAlFicheroDeSalida)
{
    const std::string ruta = "/GENERADO.LIS";
    listado_t *l = vlist_abre_listado(ruta.c_str(), 0);
    vlist_escribe_linea(l, "Linea del listado");
    // Closed before printing, since lce_saca_listado is given the path and not the open listing.
    vlist_cierra_listado(l);
    lce_saca_listado("Listado", ruta.c_str(), "/SALIDA.TXT", CIERTO);
    EXPECT_THAT(UnidadPrueba::lee(unidad.en("SALIDA.TXT")), testing::HasSubstr("Linea del listado"));
    std::vector<std::string> cajas = prueba_informes([] { lce_saca_listado("Listado", NULL, NULL, CIERTO); });
    EXPECT_EQ(cajas.size(), 2u);
}

}  // namespace

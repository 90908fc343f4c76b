// Grouping of equal elements: groups in order of their first members, the
// texts of all members in input order, comparison only against the
// representatives.  The reference texts handed over are freed by the
// grouping (a leak shows under ASan).
#include "velkagr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "plat_caja.h"
#include "prueba_informes.h"
#include "velkstr.h"

namespace {

struct Elemento {
    const char *nombre;
    int valor;
};

struct Estructura {
    std::vector<Elemento> elementos;
    int diferencia_admitida = 0;   // members may differ this much from the representative
    int llamadas_texto = 0;
};

void *get_elemento(void *estructura, uint32_t i)
{
    return &static_cast<Estructura *>(estructura)->elementos.at(i);
}

BOOL compara(void *estructura, void *representante, void *elemento)
{
    const int d = static_cast<Estructura *>(estructura)->diferencia_admitida;
    return std::abs(static_cast<Elemento *>(representante)->valor -
                    static_cast<Elemento *>(elemento)->valor) <= d;
}

char *texto_elemento(void *estructura, uint32_t i)
{
    Estructura *e = static_cast<Estructura *>(estructura);
    e->llamadas_texto++;
    return cad_duplica(e->elementos.at(i).nombre);
}

struct Grupo {
    std::string representante;
    std::vector<std::string> textos;
    bool operator==(const Grupo &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Grupo &g)
{
    os << g.representante << ":";
    for (const auto &t : g.textos) os << " " << t;
    return os;
}

// The groups as plain values; the groups are freed.
std::vector<Grupo> agrupa(Estructura &e)
{
    array_t *grupos = agr_agrupa(&e, (uint32_t)e.elementos.size(), get_elemento, compara, texto_elemento);
    std::vector<Grupo> res;
    for (uint32_t k = 0; k < arr_GetNumElementos(grupos); k++) {
        const agr_grupo_t *g = static_cast<const agr_grupo_t *>(arr_GetPuntero(grupos, k));
        Grupo r{static_cast<const Elemento *>(g->elemento)->nombre, {}};
        for (uint32_t t = 0; t < arr_GetNumElementos(g->textos); t++) r.textos.push_back(arr_GetCADENA(g->textos, t));
        res.push_back(r);
    }
    agr_libera_grupos(grupos);
    return res;
}

class Agrupacion : public PruebaCajas {};

TEST_F(Agrupacion, IgualesEnUnGrupoEnOrdenDeSuPrimerMiembro)
{
    Estructura e{{{"a", 1}, {"b", 2}, {"c", 1}, {"d", 3}, {"e", 2}}};
    EXPECT_EQ(agrupa(e), (std::vector<Grupo>{{"a", {"a", "c"}}, {"b", {"b", "e"}}, {"d", {"d"}}}));
    EXPECT_EQ(e.llamadas_texto, 5);
}

TEST_F(Agrupacion, SoloSeComparaConLosRepresentantes)
{
    // 2 and 3 are within 1 of each other, but 3 is 2 away from 1, the
    // representative of the group that took 2.
    Estructura e{{{"p1", 1}, {"p2", 2}, {"p3", 3}, {"p4", 4}}};
    e.diferencia_admitida = 1;
    EXPECT_EQ(agrupa(e), (std::vector<Grupo>{{"p1", {"p1", "p2"}}, {"p3", {"p3", "p4"}}}));
}

TEST_F(Agrupacion, SinElementosNoHayGrupos)
{
    Estructura e;
    EXPECT_TRUE(agrupa(e).empty());
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Agrupacion, SinComparacionSeInformaYNoSeLlamaANada)
{
    Estructura e{{{"a", 1}}};
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    array_t *grupos = agr_agrupa(&e, 1, get_elemento, nullptr, texto_elemento);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("(compara) != NULL"), std::string::npos);
    EXPECT_EQ(arr_GetNumElementos(grupos), 0u);
    EXPECT_EQ(e.llamadas_texto, 0);
    agr_libera_grupos(grupos);
}

}  // namespace

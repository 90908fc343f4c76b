// Tests of the reading of a group's node file into the node table: every
// version's layout, the related nodes, the missing file, and the damaged
// files that are refused.
#include "fichcnud.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "nudos.h"
#include "progvar.h"
#include "prueba_bytes.h"
#include "prueba_ficheros_obra.h"
#include "prueba_informes.h"

namespace {

struct Nudo {
    int8_t tipo;
    int16_t codigo;
    double x, y;
    double valor;
    std::vector<int32_t> elems;
    uint16_t destino;
    uint16_t relacionado;
};

std::string f32(float v)
{
    std::string s(4, '\0');
    __builtin_memcpy(&s[0], &v, 4);
    return s;
}

// A node file of a version as the calculation writes it.
std::string car(uint16_t version, const std::vector<Nudo> &nudos)
{
    std::string s;
    if (version > 0) s += std::string("FORM\0", 5) + u16(version);
    s += u16((unsigned)nudos.size());
    for (const Nudo &n : nudos) {
        s += (char)n.tipo;
        s += u16((uint16_t)n.codigo);
        s += version >= 16 ? f64(n.x) + f64(n.y) : f32((float)n.x) + f32((float)n.y);
        if (version >= 14) s += f64(n.valor);
        s += u16((unsigned)n.elems.size());
        for (int32_t e : n.elems) s += u32((uint32_t)e);
        s += u16(n.destino);
        if (version >= 17) s += u16(n.relacionado);
    }
    return s;
}

const std::vector<Nudo> kNudos = {
    {17, 7, 1.25, 2.5, 3.75, {0x00020011, 0x00030011}, 0, 3},   // related to a later node
    {1, -2, -4.0, 8.0, 0.0, {}, 0, 0},
    {17, 0, 10.0, 0.0, -1.5, {0x00010011}, 0, 0},
    {16, 0, 0.0, 0.0, 0.0, {}, 2, 0},                           // stands for node 2
};

// The reports of relating node n to node otro: 1 when n already had
// another related node.
size_t relaciona_otro(uint16_t n, uint16_t otro)
{
    return prueba_informes([&] { nu_asigna_relacionado(n, otro); }).size();
}

class NudosCar : public PruebaFicherosObra {
protected:
    void SetUp() override
    {
        PruebaFicherosObra::SetUp();
        nu_inicia();
        nu_libera_nudos();
        progEje = PARMADOS;
    }
    void TearDown() override
    {
        nu_libera_nudos();
        progEje = 0;
        PruebaFicherosObra::TearDown();
    }
    static void pon_car(uint16_t ngr, const std::string &bytes)
    {
        std::filesystem::create_directories(prueba_sistema("\\OBRAS\\CASA.RES"));
        char b[40];
        snprintf(b, sizeof b, "\\OBRAS\\CASA.RES\\GR%03u.CAR", (unsigned)ngr);
        prueba_escribe_bytes(prueba_sistema(b), bytes);
    }
};

TEST_F(NudosCar, CadaVersionDaLosMismosNudosEnElOrdenDelFichero)
{
    for (uint16_t version : {0, 13, 14, 16, 17}) {
        SCOPED_TRACE(version);
        nu_libera_nudos();
        pon_car(2, car(version, kNudos));
        ASSERT_EQ(fichcnud_lee_car(2), 1);
        ASSERT_EQ(nu_num_nudos(), 4);
        for (uint16_t i = 1; i <= 3; i++) {
            const Nudo &n = kNudos[i - 1];
            EXPECT_EQ(nu_tipo(i), n.tipo == 5 ? 1 : n.tipo);
            EXPECT_DOUBLE_EQ(nu_punto(i)->x, n.x);
            EXPECT_DOUBLE_EQ(nu_punto(i)->y, n.y);
            EXPECT_EQ(nu_num_elems(i), 0);   // the mode keeps no element references
        }
        // Node 4 stands for node 2.
        EXPECT_EQ(nu_nudo_real(4), 2);
        // The related node, from version 17 and set though it comes later:
        // relating node 1 to another node is then refused.
        EXPECT_EQ(relaciona_otro(1, 2), version >= 17 ? 1u : 0u);
    }
}

TEST_F(NudosCar, SinFicheroDaCeroEnElModoDeArmado)
{
    EXPECT_EQ(fichcnud_lee_car(9), 0);
    EXPECT_EQ(nu_num_nudos(), 0);
}

TEST_F(NudosCar, RelacionDeUnNudoQueNoEsDeVigaSeAvisaYNoSeAsigna)
{
    std::vector<Nudo> nudos = kNudos;
    nudos[1].relacionado = 1;
    pon_car(2, car(17, nudos));
    std::vector<std::string> cajas = prueba_informes([] { EXPECT_EQ(fichcnud_lee_car(2), 1); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("GR002.CAR"), std::string::npos) << cajas[0];
    EXPECT_EQ(relaciona_otro(1, 2), 1u);
}

// A damaged file ends the program with the read error, never reading past
// its end.
TEST_F(NudosCar, FicherosDanyadosSeRechazan)
{
    const std::string bueno = car(17, kNudos);
    std::vector<std::pair<std::string, std::string>> casos;
    for (size_t n = 0; n < bueno.size(); n++)
        casos.push_back({"prefijo de " + std::to_string(n), bueno.substr(0, n)});
    std::string s = bueno;
    s[5] = 18;   // a newer version
    casos.push_back({"version 18", s});
    s = bueno;
    s[7] = 5;   // one node more than the file holds
    casos.push_back({"cuenta de nudos", s});
    s = bueno;
    s[9 + 1 + 2 + 16 + 8 + 1] = 0x40;   // the first node's element count, 16386
    casos.push_back({"cuenta de elementos", s});
    std::vector<Nudo> nudos = kNudos;
    nudos[0].relacionado = 9;
    casos.push_back({"relacionado fuera", car(17, nudos)});
    for (const auto &c : casos) {
        SCOPED_TRACE(c.first);
        pon_car(3, c.second);
        EXPECT_EXIT(
            {
                prueba_omite(8);
                nu_libera_nudos();
                fichcnud_lee_car(3);
                exit(0);
            },
            ::testing::ExitedWithCode(4), "");
    }
}

}  // namespace

// Tests of the beam label codes file: the blocks of a frame whose spans
// cover every line kind against text laid out here from the line formats;
// the edge cases of the bar lengths, the supports and the error span; the
// floor adjustment and the name copies; a stream that fails at each line in
// turn; and the run over the groups of the test job (blocks per floor and
// per group, frames not stored, the first group current again, every frame
// read freed and the frame file closed on every end).
#include "etiqvig.h"
#include "oplisten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "aliviga.h"
#include "lpsecc.h"
#include "murobra.h"
#include "viga.h"
#include "vigmuro.h"
#include "array.h"
#include "obragrup.h"
#include "ope.h"
#include "planta.h"
#include "prueba_etiquetas_vigas.h"
#include "prueba_fp_grupos.h"
#include "prueba_informes.h"
#include "testce.h"
#include "uni.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vdefobra.h"

namespace {

// One line of the expected text from its format, CRLF ends.
std::string L(const char *formato, ...)
{
    char b[512];
    va_list va;
    va_start(va, formato);
    vsnprintf(b, sizeof b, formato, va);
    va_end(va);
    std::string s;
    for (const char *c = b; *c != '\0'; c++) {
        if (*c == '\n') s += '\r';
        s += *c;
    }
    return s;
}

using namespace prueba_ev;

/* ---------------------------------------------------------------- a stream that fails */

// Unbuffered, so that every line reaches the writer as it is written; the
// writer takes `quedan` writes, then fails.
struct Flujo {
    std::string texto;
    int escrituras = 0;
    int quedan = 1 << 30;
};

ssize_t escribe(void *c, const char *b, size_t n)
{
    Flujo *f = static_cast<Flujo *>(c);
    if (f->quedan <= 0) return -1;
    f->quedan--;
    f->escrituras++;
    f->texto.append(b, n);
    return (ssize_t)n;
}

FILE *abre_flujo(Flujo *f)
{
    cookie_io_functions_t io{};
    io.write = escribe;
    FILE *fp = fopencookie(f, "w", io);
    setvbuf(fp, nullptr, _IONBF, 0);
    return fp;
}

/* ---------------------------------------------------------------- the spans */

void nombre(char *d, const char *s) { snprintf(d, 7, "%s", s); }

// A lattice span between two 30 cm columns with every kind of bar.
etiq_etv_t tramo_celosia()
{
    etiq_etv_t e{};
    nombre(e.refOrg, "P1");
    nombre(e.refExt, "P2");
    e.luz = 500;
    e.tipoOrg = e.tipoExt = ETIQ_NUDO_PILAR;
    e.anchoOrg = e.anchoExt = 30;
    e.tipo = 7;
    e.serie = 1;
    e.ancho1 = 30;
    e.canto1 = 50;
    e.negativos[ETIQ_NRI][0] = {2, 0x03, 150};
    e.valorNegativos[ETIQ_NRI][0] = 20;
    e.negativos[ETIQ_NRD][1] = {2, 0x03, 160};
    e.valorNegativos[ETIQ_NRD][1] = 25;
    e.negativos[ETIQ_NPI][0] = {1, 0x04, 200};
    e.valorNegativos[ETIQ_NPI][0] = 30;
    e.negativos[ETIQ_NPD][2] = {1, 0x14, 210};
    e.valorNegativos[ETIQ_NPD][2] = 35;
    e.numMontaje = 2;
    e.diamMontaje = 0x02;
    e.longMontaje = 400;
    e.valorMontajeOrg = 20;     // PI 20, +0.20
    e.recorteMontajeExt = 15;   // RD -15, -0.15
    e.positivos[0] = {3, 0x05, 470};   // 4.70 + 2 x (0.15 - 0.03) = 4.94: 495
    e.positivos[1] = {2, 0x05, 330};
    e.posiciones[ETIQ_PI][1] = 17;     // 3.47: 350
    e.positivos[2] = {2, 0x05, 300};
    e.posiciones[ETIQ_PD][2] = 45;     // 3.45: 345
    e.numPiel = 2;
    e.diamPiel = 0x01;
    e.estribos[ETIQ_EST_IZQ] = {1, 10, 0, 0, 0x01, 10, 100};
    e.estribos[ETIQ_EST_DER] = {1, 8, 1, 8, 0x01, 12, 90};
    e.estribos[ETIQ_EST_CEN] = {1, 12, 0, 0, 0x01, 20, 310};
    e.celosias[0] = {2, 0};
    e.celosias[1] = {1, 120};
    e.celosias[2] = {1, 130};
    e.macizadoOrg = 20;
    e.macizadoExt = 25;
    return e;
}

// A prestressed span without supports.
etiq_etv_t tramo_pretensado()
{
    etiq_etv_t e{};
    e.luz = 600;
    e.tipo = 8;
    e.serie = 2;
    e.ancho1 = 25;
    e.canto1 = 30;
    e.ancho2 = 70;
    e.canto2 = 5;
    e.positivos[0] = {3, 0x21, 0};   // heel type 3, family 0x21
    e.NI = 4;
    e.FI = 0x02;
    e.LI = 600;
    e.ND = 4;
    e.FD = 0x02;
    e.LD = 580;
    e.estribos[ETIQ_EST_CEN] = {1, 30, 0, 0, 0x00, 20, 600};
    e.macizadoOrg = 15;
    return e;
}

// A span whose bars cannot be coded, from a trimmer of 25 cm.
etiq_etv_t tramo_error()
{
    etiq_etv_t e{};
    nombre(e.refOrg, "B1");
    e.luz = 400;
    e.tipoOrg = ETIQ_NUDO_BROCHAL;
    e.anchoOrg = 25;
    e.tipo = 6;
    e.ancho1 = 30;
    e.canto1 = 40;
    e.error = CIERTO;
    e.positivos[0] = {2, 0x05, 400};
    e.estribos[ETIQ_EST_CEN] = {1, 20, 0, 0, 0x01, 20, 400};
    return e;
}

// Only bottom bars and stirrups.
etiq_etv_t tramo_sencillo()
{
    etiq_etv_t e{};
    nombre(e.refOrg, "P2");
    nombre(e.refExt, "P3");
    e.luz = 450;
    e.tipoOrg = e.tipoExt = ETIQ_NUDO_PILAR;
    e.anchoOrg = 40;
    e.anchoExt = 30;
    e.tipo = 6;
    e.ancho1 = 30;
    e.canto1 = 45;
    e.positivos[0] = {2, 0x04, 410};   // 4.10 + 0.17 + 0.12 = 4.39: 440
    e.estribos[ETIQ_EST_IZQ] = {1, 9, 0, 0, 0x00, 15, 450};
    return e;
}

// The expected blocks of the four spans as frame 1 of group g, floors pd..ph.
std::string bloque_celosia(int g, int pd, int ph, int np, int nt)
{
    const int d3 = diametro_mm(0x03), d4 = diametro_mm(0x04), d14 = diametro_mm(0x14), d5 = diametro_mm(0x05),
              d1 = diametro_mm(0x01);
    std::string s;
    s += L("GENE:NG %2d/PL %2d-%2d/NP %2d/NT %2d/L1 %4d/L2 %4d/L3 %4d\n", g, pd, ph, np, nt, 530, 500, 470);
    s += L("EXT.:TO %d/TE %d/RO %3s/RE %3s/DO %3d/DE %3d/SO %2d/SE %2d\n", 8, 8, "P1", "P2", 0, 0, 0, 0);
    s += L("TIPO:TI %d/SE %2d/A1 %3d/C1 %3d/A2 %3d/C2 %3d\n", 3, 1, 30, 50, 0, 0);
    s += L("NRI.:N1 %d/F1 %2d/P1 %2d/R1 %4d/N2 %d/F2 %2d/P2 %2d/R2 %4d/N3 %d/F3 %2d/P3 %2d/R3 %4d\n", 2, d3, 20, 150, 0,
           diametro_mm(0), 0, 0, 0, diametro_mm(0), 0, 0);
    s += L("NRD.:N1 %d/F1 %2d/P1 %2d/R1 %4d/N2 %d/F2 %2d/P2 %2d/R2 %4d/N3 %d/F3 %2d/P3 %2d/R3 %4d\n", 0,
           diametro_mm(0), 0, 0, 2, d3, 25, 160, 0, diametro_mm(0), 0, 0);
    s += L("NPI.:N1 %d/F1 %2d/A1 %4d/R1 %4d/N2 %d/F2 %2d/A2 %4d/R2 %4d/N3 %d/F3 %2d/A3 %4d/R3 %4d\n", 1, d4, 30, 200, 0,
           diametro_mm(0), 0, 0, 0, diametro_mm(0), 0, 0);
    s += L("NPD.:N1 %d/F1 %2d/S1 %4d/R1 %4d/N2 %d/F2 %2d/S2 %4d/R2 %4d/N3 %d/F3 %2d/S3 %4d/R3 %4d\n", 0,
           diametro_mm(0), 0, 0, 0, diametro_mm(0), 0, 0, 1, d14, 35, 210);
    s += L("MON.:NO %d/FI %2d/PI %2d/RE %4d/PD %2d/RI %2d/RD %2d\n", 2, diametro_mm(0x02), 20, 405, 0, 0, -15);
    s += L("POS.:N1 %d/F1 %2d/L1 %4d/N2 %d/F2 %2d/L2 %4d/N3 %d/F3 %2d/L3 %4d\n", 3, d5, 495, 2, d5, 350, 2, d5, 345);
    s += L("POS%d:PI %2d/PD %2d/RI %2d/RD %2d\n", 1, 0, 0, 0, 0);
    s += L("POS%d:PI %2d/PD %2d/RI %2d/RD %2d\n", 2, 17, 0, 0, 0);
    s += L("POS%d:PI %2d/PD %2d/RI %2d/RD %2d\n", 3, 0, 45, 0, 0);
    s += L("API.:NA %d/NR %d/FI %2d/LO %4d\n", 2, 2, d1, 530);
    s += L("EST%c:NE %d/CE %d/NR %d/CR %d/FI %2d/SE %2d/LC %4d\n", 'I', 1, 10, 0, 0, d1, 10, 100);
    s += L("EST%c:NE %d/CE %d/NR %d/CR %d/FI %2d/SE %2d/LC %4d\n", 'C', 1, 12, 0, 0, d1, 20, 310);
    s += L("EST%c:NE %d/CE %d/NR %d/CR %d/FI %2d/SE %2d/LC %4d\n", 'D', 1, 8, 1, 8, d1, 12, 90);
    s += L("CEL.:NO %d/NI %d/LI %3d/ND %d/LD %3d\n", 2, 1, 120, 1, 130);
    s += L("MAC.:MI %3d/MD %3d\n", 20, 25);
    s += L("FINV\n\n");
    return s;
}

std::string bloque_pretensado(int g, int pd, int ph, int np, int nt)
{
    std::string s;
    s += L("GENE:NG %2d/PL %2d-%2d/NP %2d/NT %2d/L1 %4d/L2 %4d/L3 %4d\n", g, pd, ph, np, nt, 600, 600, 600);
    s += L("EXT.:TO %d/TE %d/RO %3s/RE %3s/DO %3d/DE %3d/SO %2d/SE %2d\n", 0, 0, "", "", 0, 0, 0, 0);
    s += L("TIPO:TI %d/SE %2d/A1 %3d/C1 %3d/A2 %3d/C2 %3d\n", 4, 2, 25, 30, 70, 5);
    s += L("PRE.:FA %2d/TI %2d/NI %d/FI %2d/LI %4d/ND %d/FD %2d/LD %4d\n", diametro_mm(0x21), 3, 4, diametro_mm(0x02),
           600, 4, diametro_mm(0x02), 580);
    s += L("EST%c:NE %d/CE %d/NR %d/CR %d/FI %2d/SE %2d/LC %4d\n", 'C', 1, 30, 0, 0, diametro_mm(0), 20, 600);
    s += L("MAC.:MI %3d/MD %3d\n", 15, 0);
    s += L("FINV\n\n");
    return s;
}

std::string bloque_error(int g, int pd, int ph, int np, int nt)
{
    std::string s;
    // a = 0.125 m: L1 400 + 13, L3 400 - 13; a trimmer end gives its width as DO
    s += L("GENE:NG %2d/PL %2d-%2d/NP %2d/NT %2d/L1 %4d/L2 %4d/L3 %4d\n", g, pd, ph, np, nt, 413, 400, 387);
    s += L("EXT.:TO %d/TE %d/RO %3s/RE %3s/DO %3d/DE %3d/SO %2d/SE %2d\n", 6, 0, "B1", "", 25, 0, 0, 0);
    s += L("TIPO:TI %d/SE %2d/A1 %3d/C1 %3d/A2 %3d/C2 %3d\n", 2, 0, 30, 40, 0, 0);
    s += "ERROR ARMADO: DADA LA COMPLEJIDAD DE LA DISPOSICION DE LAS BARRAS EN LA VIGA, SE DEBEN CONSULTAR EN EL "
         "PLANO DE ARMADO\r\n";
    s += L("FINV\n\n");
    return s;
}

std::string bloque_sencillo(int g, int pd, int ph, int np, int nt)
{
    std::string s;
    s += L("GENE:NG %2d/PL %2d-%2d/NP %2d/NT %2d/L1 %4d/L2 %4d/L3 %4d\n", g, pd, ph, np, nt, 485, 450, 415);
    s += L("EXT.:TO %d/TE %d/RO %3s/RE %3s/DO %3d/DE %3d/SO %2d/SE %2d\n", 8, 8, "P2", "P3", 0, 0, 0, 0);
    s += L("TIPO:TI %d/SE %2d/A1 %3d/C1 %3d/A2 %3d/C2 %3d\n", 2, 0, 30, 45, 0, 0);
    s += L("POS.:N1 %d/F1 %2d/L1 %4d/N2 %d/F2 %2d/L2 %4d/N3 %d/F3 %2d/L3 %4d\n", 2, diametro_mm(0x04), 440, 0, 0, 0, 0,
           0, 0);
    s += L("POS%d:PI %2d/PD %2d/RI %2d/RD %2d\n", 1, 0, 0, 0, 0);
    s += L("EST%c:NE %d/CE %d/NR %d/CR %d/FI %2d/SE %2d/LC %4d\n", 'I', 1, 9, 0, 0, diametro_mm(0), 15, 450);
    s += L("FINV\n\n");
    return s;
}

std::string bloques(int g, int pd, int ph, int np)
{
    return bloque_celosia(g, pd, ph, np, 1) + bloque_pretensado(g, pd, ph, np, 2) + bloque_error(g, pd, ph, np, 3) +
           bloque_sencillo(g, pd, ph, np, 4);
}

Portico portico_completo()
{
    return Portico{{tramo_celosia(), tramo_pretensado(), tramo_error(), tramo_sencillo()}};
}

}  // namespace

/* ---------------------------------------------------------------- one frame */

class EtiqPortico : public ::testing::Test {
protected:
    void SetUp() override
    {
        unsetenv("SI_BASIC");
        reinicia_registro();
        etiq_servicios_t s = servicios_completos();
        etiq_registra_servicios(&s);
        r.porticos[7] = portico_completo();
    }
    void TearDown() override { etiq_registra_servicios(nullptr); }
};

// Every line kind of the four spans of a frame, each from its format.
TEST_F(EtiqPortico, CuatroTramosConCadaClaseDeLinea)
{
    Flujo f;
    FILE *fp = abre_flujo(&f);
    etiq_etv_t etv{};
    EXPECT_EQ(etiq_escribe_portico(3, &etv, 2, 4, 6, FALSO, fp, 7, 2), 1);
    fclose(fp);
    EXPECT_EQ(f.texto, bloques(2, 4, 6, 3));
    EXPECT_EQ(r.lecturas, (std::vector<std::pair<int16_t, uint16_t>>{{2, 7}}));
    EXPECT_TRUE(nada_suelto());
}

// Per floor a block names its own floor; per group the group's range.
TEST_F(EtiqPortico, PlantasDelBloque)
{
    for (int u : {4, 5, 6}) {
        Flujo f;
        FILE *fp = abre_flujo(&f);
        etiq_etv_t etv{};
        EXPECT_EQ(etiq_escribe_portico(1, &etv, (int16_t)u, (int16_t)u, (int16_t)u, CIERTO, fp, 7, 2), 1);
        fclose(fp);
        char pl[32];
        snprintf(pl, sizeof pl, "/PL %2d-%2d/", u, u);
        EXPECT_NE(f.texto.find(pl), std::string::npos) << u;
        EXPECT_EQ(f.texto.find("/PL  4- 6/"), std::string::npos);
    }
}

// A frame that is not stored or cannot be read is left out, reported.
TEST_F(EtiqPortico, PorticoNoGuardadoOIlegible)
{
    for (uint16_t n : {0, 9}) {
        Flujo f;
        FILE *fp = abre_flujo(&f);
        etiq_etv_t etv{};
        int16_t res = 0;
        const auto t = prueba_informes([&] { res = etiq_escribe_portico(1, &etv, 1, 1, 1, FALSO, fp, n, 1); });
        fclose(fp);
        EXPECT_EQ(res, 1) << n;
        EXPECT_EQ(t.size(), 1u) << n;
        EXPECT_EQ(f.texto, "") << n;
    }
    EXPECT_EQ(r.lecturas.size(), 1u);   // frame 0 is never asked for
    EXPECT_TRUE(nada_suelto());
}

// A stream failing at each line in turn: 0, the text as far as written, the
// frame and its lists freed.
TEST_F(EtiqPortico, FalloEnCadaLinea)
{
    const std::string todo = bloques(1, 1, 1, 1);
    int lineas = 0;
    for (size_t p = todo.find("\r\n"); p != std::string::npos; p = todo.find("\r\n", p + 2)) lineas++;
    lineas -= 4;   // each FINV line is one write with its empty line
    for (int k = 0; k < lineas; k++) {
        Flujo f;
        f.quedan = k;
        FILE *fp = abre_flujo(&f);
        etiq_etv_t etv{};
        EXPECT_EQ(etiq_escribe_portico(1, &etv, 1, 1, 1, FALSO, fp, 7, 1), 0) << k;
        fclose(fp);
        EXPECT_EQ(f.escrituras, k);
        EXPECT_EQ(f.texto, todo.substr(0, f.texto.size())) << k;
        EXPECT_TRUE(nada_suelto()) << k;
    }
}

/* ---------------------------------------------------------------- the record's rules */

// Block edge cases through the block writer alone.
TEST(EtiqTramo, CasosDeBorde)
{
    etiq_servicios_t s = servicios_completos();
    etiq_registra_servicios(&s);
    struct caso {
        const char *nombre;
        etiq_etv_t etv;
        double dOrg, dExt;
        std::string esperado;
    };
    etiq_etv_t sinApoyos = tramo_sencillo();
    sinApoyos.tipoOrg = sinApoyos.tipoExt = 0;
    sinApoyos.refOrg[0] = sinApoyos.refExt[0] = '\0';
    etiq_etv_t nombreLargo = tramo_error();
    memcpy(nombreLargo.refOrg, "ABCDEFG", 7);   // no terminator within its room
    const std::vector<caso> casos = {
        {"sin apoyos: L1 = L2 = L3, TO 0, TE 0, RO y RE vacios", sinApoyos, 0, 0,
         L("GENE:NG %2d/PL %2d-%2d/NP %2d/NT %2d/L1 %4d/L2 %4d/L3 %4d\n", 1, 2, 2, 1, 1, 450, 450, 450) +
             L("EXT.:TO %d/TE %d/RO %3s/RE %3s/DO %3d/DE %3d/SO %2d/SE %2d\n", 0, 0, "", "", 0, 0, 0, 0) +
             L("TIPO:TI %d/SE %2d/A1 %3d/C1 %3d/A2 %3d/C2 %3d\n", 2, 0, 30, 45, 0, 0) +
             L("POS.:N1 %d/F1 %2d/L1 %4d/N2 %d/F2 %2d/L2 %4d/N3 %d/F3 %2d/L3 %4d\n", 2, diametro_mm(0x04), 410, 0, 0,
               0, 0, 0, 0) +
             L("POS%d:PI %2d/PD %2d/RI %2d/RD %2d\n", 1, 0, 0, 0, 0) +
             L("EST%c:NE %d/CE %d/NR %d/CR %d/FI %2d/SE %2d/LC %4d\n", 'I', 1, 9, 0, 0, diametro_mm(0), 15, 450) +
             L("FINV\n\n")},
        {"dimensiones de apoyo redondeadas", tramo_error(), 0.304, 0.456,
         L("GENE:NG %2d/PL %2d-%2d/NP %2d/NT %2d/L1 %4d/L2 %4d/L3 %4d\n", 1, 2, 2, 1, 1, 413, 400, 387) +
             L("EXT.:TO %d/TE %d/RO %3s/RE %3s/DO %3d/DE %3d/SO %2d/SE %2d\n", 6, 0, "B1", "", 30, 46, 0, 0)},
        {"nombre de apoyo cortado a 6", nombreLargo, 0, 0,
         L("GENE:NG %2d/PL %2d-%2d/NP %2d/NT %2d/L1 %4d/L2 %4d/L3 %4d\n", 1, 2, 2, 1, 1, 413, 400, 387) +
             L("EXT.:TO %d/TE %d/RO %3s/RE %3s/DO %3d/DE %3d/SO %2d/SE %2d\n", 6, 0, "ABCDEF", "", 0, 0, 0, 0)},
    };
    for (const caso &c : casos) {
        Flujo f;
        FILE *fp = abre_flujo(&f);
        EXPECT_EQ(etiq_escribe_tramo(&c.etv, 1, 1, c.dOrg, c.dExt, CIERTO, 2, 1, 3, CIERTO, CIERTO, fp, 1), 1);
        fclose(fp);
        EXPECT_EQ(f.texto.substr(0, c.esperado.size()), c.esperado) << c.nombre;
    }
    EXPECT_EQ(prueba_informes([] { EXPECT_EQ(etiq_escribe_tramo(nullptr, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, stdout, 1), 0); })
                  .size(),
              1u);
    etiq_registra_servicios(nullptr);
}

// The floor adjustment by its code, with the change between the group's
// first floor and the floor adjusted, 0.40 to 0.30 m (e = 0.10).
TEST(EtiqAjuste, PorCodigo)
{
    const float dimX[3] = {0.40f, 0.35f, 0.30f}, dimY[3] = {0.60f, 0.50f, 0.50f};
    struct caso {
        int8_t ajuste, prol;
        int16_t planta;
        int16_t luz, ancho;
        int8_t prolFinal;
    } casos[] = {
        {3, 0, 6, 500 + 1 * 5, 40 - 10, 0},     // x array, s = 1
        {2, 10, 6, 500, 40 - 10, 10 + 5},       // s = 0: extension + [50 e]
        {1, 10, 6, 500 - 5, 40 - 10, 10 + 10},  // s = -1: extension + [100 e]
        {-1, 0, 6, 500 + 1 * 5, 40 - 10, 0},    // y array (0.60 - 0.50), s = 1
        {-3, 10, 5, 500 - 5, 40 - 10, 10 + 10}, // y, s = -1
        {3, 0, 4, 500, 40, 0},                  // the first floor: no change
    };
    for (const caso &c : casos) {
        int16_t luz = 500, ancho = 40;
        int8_t prol = c.prol;
        etiq_ajusta_planta(&luz, &ancho, &prol, c.ajuste, dimX, dimY, 4, c.planta);
        EXPECT_EQ(luz, c.luz) << (int)c.ajuste;
        EXPECT_EQ(ancho, c.ancho) << (int)c.ajuste;
        EXPECT_EQ(prol, c.prolFinal) << (int)c.ajuste;
    }
    int16_t luz = 500, ancho = 40;
    int8_t prol = 0;
    EXPECT_EQ(prueba_informes([&] { etiq_ajusta_planta(&luz, &ancho, &prol, 3, dimX, dimY, 4, 3); }).size(), 1u);
    EXPECT_EQ(luz, 500);   // a floor below the group's: nothing read
}

TEST(EtiqNombres, CopiadosDentroDeSuSitio)
{
    struct caso {
        const char *origen;
        size_t sitio;
        const char *esperado;
    } casos[] = {{"P12", 6, "P12"}, {"P12345678", 6, "P12345"}, {"PLANTA BAJA Y ALTILLO", 15, "PLANTA BAJA Y A"},
                 {"CUBIERTA      ", 15, "CUBIERTA"}, {nullptr, 6, ""}, {"", 15, ""}};
    for (const caso &c : casos) {
        char d[16];
        memset(d, 'X', sizeof d);
        etiq_copia_nombre(d, c.sitio, c.origen);
        EXPECT_STREQ(d, c.esperado);
    }
}

/* ---------------------------------------------------------------- the run over the job's groups */

class EtiqObra : public PruebaFpGrupos {
protected:
    void SetUp() override
    {
        PruebaFpGrupos::SetUp();
        unsetenv("SI_BASIC");
        reinicia_registro();
    }
    void TearDown() override
    {
        etiq_registra_servicios(nullptr);
        PruebaFpGrupos::TearDown();
    }
    // Frames 7 and (not stored) 0 as the alignments of group g's floor.
    planta_uni_t *con_alineaciones(uint16_t g, std::vector<uint16_t> numeros)
    {
        planta_uni_t *pl = ope_activa_grupo(g, 0, FALSO);
        if (pl == nullptr) return nullptr;
        if (pl_alivigas(pl) == nullptr) pl_asigna_alivigas(arr_Crear(0, elem_PUNTERO, 0), pl);
        for (uint16_t n : numeros) {
            aliviga_t *a = alvi_crea(CIERTO);
            a->numero_portico = n;
            arr_AnyadirPuntero(pl_alivigas(pl), a);
        }
        return pl;
    }
};

// Without the frame data the option is not available, once, and nothing is
// written or changed.
TEST_F(EtiqObra, SinServiciosNoDisponible)
{
    uint8_t grupos[8] = {0, 1, 1};
    Flujo f;
    FILE *fp = abre_flujo(&f);
    int16_t res = 1;
    const std::string t = mensajes([&] { res = etiq_escribe_codigos(grupos, FALSO, fp, nullptr); });
    fclose(fp);
    EXPECT_EQ(res, 0);
    const size_t p = t.find("no disponible");
    ASSERT_NE(p, std::string::npos) << t;
    EXPECT_EQ(t.find("no disponible", p + 1), std::string::npos) << t;
    EXPECT_EQ(f.texto, "");
    EXPECT_EQ(prueba_informes([&] { res = etiq_escribe_codigos(grupos, FALSO, nullptr, nullptr); }).size(), 1u);
}

// Per group and per floor over the chosen groups; the first group current
// again, the file closed and every frame freed; a frame not stored is left
// out with its report.
TEST_F(EtiqObra, GruposPorGrupoYPorPlanta)
{
    etiq_servicios_t s = servicios_completos();
    etiq_registra_servicios(&s);
    r.porticos[7] = portico_completo();
    ASSERT_GE(vdefObra.numGrupos, 2);
    ASSERT_NE(con_alineaciones(1, {7, 0}), nullptr);
    ASSERT_NE(con_alineaciones(2, {7}), nullptr);
    planta_uni_t *inicial = ope_activa_grupo(1, 0, FALSO);
    uint8_t grupos[8] = {0, 1, 1};
    for (BOOL porPlanta : {FALSO, CIERTO}) {
        r.abiertos = r.cerrados = 0;
        Flujo f;
        FILE *fp = abre_flujo(&f);
        int16_t res = 0;
        const auto t =
            prueba_informes([&] { res = etiq_escribe_codigos(grupos, porPlanta, fp, inicial); });
        fclose(fp);
        EXPECT_EQ(res, 1);
        EXPECT_EQ(t.size(), porPlanta ? (size_t)obra_numplantas_grupo(&vdefObra, 1) : 1u) << "frame 0 reported";
        std::string esperado;
        for (uint16_t g : {1, 2}) {
            const int p = obra_primera_planta_grupo(&vdefObra, g), n = obra_numplantas_grupo(&vdefObra, g);
            if (porPlanta)
                for (int u = p; u < p + n; u++) esperado += bloques(g, u, u, 1);
            else
                esperado += bloques(g, p, p + n - 1, 1);
        }
        EXPECT_EQ(f.texto, esperado);
        uint16_t g0 = 99;
        EXPECT_EQ(ope_grupo_actual(&g0), inicial);
        EXPECT_EQ(g0, 1);
        EXPECT_EQ(r.abiertos, 1);
        EXPECT_TRUE(nada_suelto());
    }
}

// A stream failing at each write in turn: 0, the text as far as written,
// the first group current again, the frame file closed, nothing left read.
TEST_F(EtiqObra, FalloEnCadaLineaDeLaCarrera)
{
    etiq_servicios_t s = servicios_completos();
    etiq_registra_servicios(&s);
    r.porticos[7] = Portico{{tramo_sencillo(), tramo_error()}};
    ASSERT_NE(con_alineaciones(2, {7}), nullptr);
    planta_uni_t *inicial = ope_activa_grupo(1, 0, FALSO);
    uint8_t grupos[8] = {0, 0, 1};
    Flujo todo;
    FILE *fp = abre_flujo(&todo);
    ASSERT_EQ(etiq_escribe_codigos(grupos, FALSO, fp, inicial), 1);
    fclose(fp);
    const int escrituras = todo.escrituras;
    ASSERT_GT(escrituras, 10);
    for (int k = 0; k < escrituras; k++) {
        const auto porticos = r.porticos;
        r = Registro{};
        r.porticos = porticos;
        Flujo f;
        f.quedan = k;
        fp = abre_flujo(&f);
        EXPECT_EQ(etiq_escribe_codigos(grupos, FALSO, fp, inicial), 0) << k;
        fclose(fp);
        EXPECT_EQ(f.texto, todo.texto.substr(0, f.texto.size())) << k;
        uint16_t g0 = 99;
        EXPECT_EQ(ope_grupo_actual(&g0), inicial) << k;
        EXPECT_EQ(g0, 1) << k;
        EXPECT_EQ(r.abiertos, 1);
        EXPECT_TRUE(nada_suelto()) << k;
    }
}

// An end with a floor adjustment code takes its column's dimension at the
// block's floor (x for a positive code, y for a negative one); a column name
// the job does not have gives 0.
TEST_F(EtiqObra, DimensionDelPilarDelApoyo)
{
    etiq_servicios_t s = servicios_completos();
    etiq_registra_servicios(&s);
    const uint16_t g = 2;
    const int16_t p = (int16_t)obra_primera_planta_grupo(&vdefObra, g);
    const int16_t n = (int16_t)obra_numplantas_grupo(&vdefObra, g);
    std::vector<float> dx((size_t)n), dy((size_t)n);
    ASSERT_TRUE(lps_dimensiones_pilar("P1", p, (int16_t)(p + n - 1), dx.data(), dy.data(), FALSO));
    struct caso {
        const char *org, *ext;
        int8_t ajOrg, ajExt;
        int DO, DE;
    } casos[] = {
        {"P1", "PX9", 3, 3, (int)std::lround(100.0 * dx[0]), 0},
        {"P1", "P1", -3, 2, (int)std::lround(100.0 * dy[0]), (int)std::lround(100.0 * dx[0])},
        {"ZZZZZZ", "P1", 1, 0, 0, 0},
    };
    for (const caso &c : casos) {
        etiq_etv_t t = tramo_sencillo();
        nombre(t.refOrg, c.org);
        nombre(t.refExt, c.ext);
        t.ajusteOrg = c.ajOrg;
        t.ajusteExt = c.ajExt;
        r.porticos[7] = Portico{{t}};
        Flujo f;
        FILE *fp = abre_flujo(&f);
        etiq_etv_t etv{};
        EXPECT_EQ(etiq_escribe_portico(1, &etv, (int16_t)g, p, (int16_t)(p + n - 1), FALSO, fp, 7, (int16_t)g), 1);
        fclose(fp);
        char ext[128];
        snprintf(ext, sizeof ext, "/DO %3d/DE %3d/", c.DO, c.DE);
        EXPECT_NE(f.texto.find(ext), std::string::npos) << c.org << " " << c.ext << "\n" << f.texto;
    }
    EXPECT_GT(dx[0], 0.0f);
}

// An alignment whose first beam is a wall beam over a strip footing is not
// written; the others of the group are.
TEST_F(EtiqObra, AlineacionSobreZapataCorrida)
{
    etiq_servicios_t s = servicios_completos();
    etiq_registra_servicios(&s);
    r.porticos[7] = Portico{{tramo_sencillo()}};
    r.porticos[8] = Portico{{tramo_error()}};
    planta_uni_t *pl = con_alineaciones(2, {});
    ASSERT_NE(pl, nullptr);
    muro_t *m = mur_crea_defecto(0, 1, &vdefObra);
    m->id = 977;
    m->tipo_cimentacion = MURO_ZAPATA_CORRIDA;
    arr_AnyadirPuntero(vdefObra.muros, m);
    datosSeccionViga sec;
    vsec_inicia_muro(&sec, 977);
    sec.ancho = 0.3;
    sec.datos->anchoIzq = sec.datos->anchoDer = 0.15;
    sec.datos->tipoApoyoEnMuroIzq = sec.datos->tipoApoyoEnMuroDer = MURO_APOYO_2;
    viga_t *vi = vi_crea(0.0, NULL, 0, &sec);
    vsec_libera_datos(&sec);
    ASSERT_TRUE(vi_es_viga_de_zapata_corrida(vi, &vdefObra));
    l_insertar_cola(vi, pl_vigas(pl));
    aliviga_t *muro = alvi_crea(CIERTO);
    alvi_anyade_posicion((uint16_t)l_longitud(pl_vigas(pl)), muro, CIERTO);
    muro->numero_portico = 8;
    arr_AnyadirPuntero(pl_alivigas(pl), muro);
    aliviga_t *otra = alvi_crea(CIERTO);
    otra->numero_portico = 7;
    arr_AnyadirPuntero(pl_alivigas(pl), otra);
    const uint32_t n = arr_GetNumElementos(pl_alivigas(pl));

    uint8_t grupos[8] = {0, 0, 1};
    Flujo f;
    FILE *fp = abre_flujo(&f);
    EXPECT_EQ(etiq_escribe_codigos(grupos, FALSO, fp, pl), 1);
    fclose(fp);
    const int p = obra_primera_planta_grupo(&vdefObra, 2), np = obra_numplantas_grupo(&vdefObra, 2);
    EXPECT_EQ(f.texto, bloque_sencillo(2, p, p + np - 1, (int)n, 1));
    EXPECT_EQ(r.lecturas, (std::vector<std::pair<int16_t, uint16_t>>{{2, 7}}));
    EXPECT_TRUE(nada_suelto());
}

namespace {
std::vector<std::string> s_basicas;   // calls of the older reinforcement file
BOOL abre_basico(const char *) { s_basicas.push_back("abre"); return CIERTO; }
void cierra_basico(void) { s_basicas.push_back("cierra"); }
int16_t tramos_basico(uint16_t numero, int16_t grupo)
{
    s_basicas.push_back("tramos " + std::to_string(numero) + " " + std::to_string(grupo));
    return 2;
}
BOOL etiqueta_basico(int16_t tramo, uint16_t numero, int16_t grupo, etiq_etv_t *etv, BOOL ultimo)
{
    s_basicas.push_back("tramo " + std::to_string(tramo) + " " + std::to_string(numero) + " " +
                        std::to_string(grupo) + (ultimo ? " ultimo" : ""));
    char nombre[16];
    memcpy(nombre, etv->nombre, sizeof nombre);
    *etv = tramo == 1 ? tramo_celosia() : tramo_pretensado();
    memcpy(etv->nombre, nombre, sizeof nombre);
    return CIERTO;
}
}  // namespace

// With SI_BASIC the spans come from the older reinforcement file, which is
// opened and closed around the run; the frame file is not touched.
TEST_F(EtiqObra, ArchivoAntiguoConSiBasic)
{
    etiq_servicios_t s{};
    s.farmvigl_abre = abre_basico;
    s.farmvigl_cierra = cierra_basico;
    s.farmvigl_num_tramos = tramos_basico;
    s.farmvigl_etiqueta_tramo = etiqueta_basico;
    s.ilj_diametro_mm = diametro_mm;
    etiq_registra_servicios(&s);
    s_basicas.clear();
    planta_uni_t *pl = con_alineaciones(2, {5});
    ASSERT_NE(pl, nullptr);
    const uint32_t n = arr_GetNumElementos(pl_alivigas(pl));
    setenv("SI_BASIC", "1", 1);
    uint8_t grupos[8] = {0, 0, 1};
    Flujo f;
    FILE *fp = abre_flujo(&f);
    const int16_t res = etiq_escribe_codigos(grupos, FALSO, fp, pl);
    unsetenv("SI_BASIC");
    fclose(fp);
    EXPECT_EQ(res, 1);
    const int p = obra_primera_planta_grupo(&vdefObra, 2), np = obra_numplantas_grupo(&vdefObra, 2);
    EXPECT_EQ(f.texto, bloque_celosia(2, p, p + np - 1, (int)n, 1) + bloque_pretensado(2, p, p + np - 1, (int)n, 2));
    EXPECT_EQ(s_basicas, (std::vector<std::string>{"abre", "tramos 5 2", "tramo 1 5 2", "tramo 2 5 2 ultimo",
                                                   "cierra"}));
    EXPECT_TRUE(r.lecturas.empty());
}

// The batch entry of the labels writes the ".LIN" of every group, the
// foundation group (its switch on, as LOSAS_CIM is not set) only when its
// floor holds something, and leaves the group current at the call current;
// without the frame data it writes nothing.
TEST_F(EtiqObra, ElLoteDeEtiquetasTomaLaCimentacionSoloConSuInterruptorYSuPlanta)
{
    char *r0 = uni_fichero_de_obra(".LIN");
    ASSERT_NE(r0, nullptr);
    const std::string ruta = r0;
    cad_libera(r0);
    vdir_remove(ruta.c_str());
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    EXPECT_FALSE(opl_lote_etiquetas(pl));
    EXPECT_FALSE(vdir_existe_fichero(ruta.c_str()));

    etiq_servicios_t s = servicios_completos();
    etiq_registra_servicios(&s);
    r.porticos[7] = portico_completo();
    std::string grupos12;
    for (uint16_t g : {1, 2}) {
        const int pp = obra_primera_planta_grupo(&vdefObra, g), n = obra_numplantas_grupo(&vdefObra, g);
        grupos12 += bloques(g, pp, pp + n - 1, 1);
    }
    ASSERT_NE(con_alineaciones(1, {7}), nullptr);
    ASSERT_NE(con_alineaciones(2, {7}), nullptr);
    // the foundation floor empty: left out with its switch on
    pl = ope_activa_grupo(1, 0, FALSO);
    EXPECT_TRUE(opl_lote_etiquetas(pl));
    EXPECT_EQ(prueba_ev_lee(ruta.c_str()), grupos12);
    // with alignments it is listed first
    ASSERT_NE(con_alineaciones(0, {7}), nullptr);
    pl = ope_activa_grupo(2, 0, FALSO);
    EXPECT_TRUE(opl_lote_etiquetas(pl));
    const std::string todo = prueba_ev_lee(ruta.c_str());
    ASSERT_GT(todo.size(), grupos12.size());
    EXPECT_EQ(todo.substr(todo.size() - grupos12.size()), grupos12);
    uint16_t g0 = 99;
    ope_grupo_actual(&g0);
    EXPECT_EQ(g0, 2);
    EXPECT_TRUE(nada_suelto());
}

// The shell's test option L:INTERCAMBIO writes the job's "LIN" file with
// the codes of every group, one block a group, and the file reads back
// whole; without the frame data the listings pass says once that it is not
// available and leaves no file; a run that fails leaves the file as it was.
TEST_F(EtiqObra, OpcionDeIntercambioDeLaCarcasaEscribeElFichero)
{
    char *r0 = uni_fichero_de_obra(".LIN");
    ASSERT_NE(r0, nullptr);
    const std::string ruta = r0;
    cad_libera(r0);
    vdir_remove(ruta.c_str());
    testce_inicia();
    ASSERT_TRUE(testce_lee_opcion("L:INTERCAMBIO"));
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    const std::vector<std::string> cajas = prueba_informes([&] { testce_listados(&pl); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("listados no disponibles"), std::string::npos) << cajas[0];
    EXPECT_FALSE(vdir_existe_fichero(ruta.c_str()));

    etiq_servicios_t s = servicios_completos();
    etiq_registra_servicios(&s);
    r.porticos[7] = portico_completo();
    ASSERT_NE(con_alineaciones(1, {7}), nullptr);
    ASSERT_NE(con_alineaciones(2, {7}), nullptr);
    pl = ope_activa_grupo(1, 0, FALSO);
    testce_listados(&pl);
    std::string esperado;
    for (uint16_t g : {1, 2}) {
        const int pp = obra_primera_planta_grupo(&vdefObra, g), n = obra_numplantas_grupo(&vdefObra, g);
        esperado += bloques(g, pp, pp + n - 1, 1);
    }
    EXPECT_EQ(prueba_ev_lee(ruta.c_str()), esperado);
    EXPECT_TRUE(nada_suelto());
    uint16_t g0 = 99;
    EXPECT_EQ(ope_grupo_actual(&g0), pl);
    EXPECT_EQ(g0, 1);

    s.vig_abre_fichero_porticos = [](const char *) -> BOOL { return FALSO; };
    etiq_registra_servicios(&s);
    testce_listados(&pl);
    EXPECT_EQ(prueba_ev_lee(ruta.c_str()), esperado);
    testce_inicia();
}

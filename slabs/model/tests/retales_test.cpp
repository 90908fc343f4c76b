// The patch loop on a hand-made mesh: one strip of 23 grid lines by 3, its
// variable alignments built by hand (1 horizontal, 8 vertical), a column
// node at (2, 2).  With patches of 4 cells there are three patch columns,
// the third holding only the last vertical alignment and left empty; a
// patch of interior nodes only is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "lcalinvar.h"
#include "lcgeneral.h"
#include "lcnudos.h"
#include "lcretal.h"
#include "lcretales.h"
#include "lcsst.h"
#include "losacont.h"
#include "losanud.h"
#include "losasst.h"
#include "prueba_informes.h"
#include "prueba_termina.h"

namespace {

const int X = 23, Y = 3;

class Retales : public PruebaRegistro {
protected:
    uint32_t tabla[3] = {0, 2, 2 + X * Y};
    std::vector<std::vector<lc_elem_alin_var_t>> h, v;
    std::vector<lc_alin_var_t> H, V;
    std::vector<lc_losa_prulos_t> losas{1};
    std::vector<uint32_t> anyadidos{0};
    uint16_t cuentas[2] = {0, 0};
    DatosObra obra{};
    lc_rutas_sst_t rutas{"/usr/VELK/FRONT/ELEMENTO.SST", "/usr/VELK/FRONT/NODFIJOS.SST", "/usr/VELK/FRONT/COACC.SST",
                         "/usr/VELK/FRONT/PARAMETR.SST"};
    static int32_t id(int x, int y) { return 2 + (y - 1) * X + (x - 1); }
    static uint8_t marca(int i, int n) { return i == 1 ? LC_ICF_INI : i == n ? LC_ICF_FIN : 2; }
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        for (const char *d : {"obra", "usr/VELK/FRONT", "usr/VELK/TEMPORAL"}) std::filesystem::create_directories(unidad.en(d));
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.cos_alfa = s_malla.sen_beta = 1, s_malla.deltaX = s_malla.deltaY = s_malla.Det = 1, s_malla.Ef = 3e6;
        s_GoC = 0, s_primerNudoCont[0] = 0, s_numHipotesisFrontEstaticas = 1, s_numDeLosas = 1, s_numLosa = 0;
        s_numMallaAbsoluta = 0;
        losas[0].canto = 0.2, losas[0].tipo = 'L', losas[0].permanencia = 0.5, losas[0].es_de_la_malla = 1;
        s_DatosLosa = losas.data();
        s_nudosAnyadidosMalla = anyadidos.data();
        s_numSueltasMalla = cuentas, s_tablaBarrasSueltas = nullptr;
        s_numNudosEdificio = 500, s_numNudosAnyadidos = 0;
        obra.numHipotesisFrontEstaticas = 1, obra.numHipotesisRealEstaticas = 1, obra.numTipos[0] = 1;
        obra.indiceH = {0};
        obra.coefH = {1};
        s_numNudosCont[0] = nullptr;
        lc_abre_fichero_nudos("/obra", 0, CIERTO);
        s_numNudosCont[0] = tabla;
        lc_nudo_t *r = lc_crea_buffer_nudo();
        for (uint32_t i = 0; i < 2; i++) lc_graba_nudo(i, r);   // the limit nodes
        for (int y = 1; y <= Y; y++)
            for (int x = 1; x <= X; x++) {
                memset(r, 0, sizeof *r);
                r->x = x, r->y = y, r->carga[0] = 1.0, r->CoefEmp = 1, r->coaccion = 'N';
                r->ExtHuecoPilar = (x == 1 || x == X || y == 1 || y == Y) ? 'E' : ' ';
                lc_graba_nudo((uint32_t)id(x, y), r);
            }
        lc_libera_buffer_nudo(r);
        // the variable alignments: H 0 (centre y 2, left 3, right 1); V j
        // (centre x 3j + 2, left 3j + 1, right 3j + 3)
        std::vector<lc_elem_alin_var_t> e;
        for (int x = 1; x <= X; x++) {
            lc_elem_alin_var_t a{};
            a.indNudo = id(x, 2), a.indNudoIzq = id(x, 3), a.indNudoDer = id(x, 1);
            a.IniContFin = a.IniContFinIzq = a.IniContFinDer = marca(x, X);
            a.Coord_o_Ptr = LC_COP_COORD, a.CoordLoc = (uint16_t)x;
            e.push_back(a);
        }
        h.push_back(e);
        for (int j = 0; 3 * j + 2 <= X; j++) {
            e.clear();
            const bool der = 3 * j + 3 <= X;   // the last one has no right line
            for (int y = 1; y <= Y; y++) {
                lc_elem_alin_var_t a{};
                a.indNudo = id(3 * j + 2, y), a.indNudoIzq = id(3 * j + 1, y), a.indNudoDer = der ? id(3 * j + 3, y) : 0;
                a.IniContFin = a.IniContFinIzq = marca(y, Y);
                a.IniContFinDer = der ? marca(y, Y) : 0;
                a.Coord_o_Ptr = LC_COP_COORD, a.CoordLoc = (uint16_t)y;
                e.push_back(a);
            }
            v.push_back(e);
        }
    }
    void TearDown() override
    {
        lc_cierra_ficheros_sst();
        lc_cierra_fichero_nudos(0);
        s_numNudosCont[0] = nullptr;
        s_DatosLosa = nullptr;
        s_nudosAnyadidosMalla = nullptr;
        s_numSueltasMalla = nullptr;
        PruebaRegistro::TearDown();
    }
    void coaccion(int x, int y, char c)
    {
        lc_nudo_t *r = lc_crea_buffer_nudo();
        lc_lee_nudo((uint32_t)id(x, y), r);
        r->coaccion = c;
        lc_graba_nudo((uint32_t)id(x, y), r);
        lc_libera_buffer_nudo(r);
    }
    void columna(int x, int y, int32_t general)
    {
        lc_nudo_t *r = lc_crea_buffer_nudo();
        lc_lee_nudo((uint32_t)id(x, y), r);
        r->nudoGeneral = general, r->ExtHuecoPilar = 'P';
        lc_graba_nudo((uint32_t)id(x, y), r);
        lc_libera_buffer_nudo(r);
    }
    // The loop with patches of `tam` cells; RETAL.TMP's records (x, y).
    int corre(uint16_t tam, std::vector<std::pair<uint16_t, uint16_t>> *retales, uint32_t *elementos,
              uint16_t plantas = 1, uint16_t *fijosModelo = nullptr)
    {
        s_retalX = s_retalY = tam;
        // the loop frees the alignments it is given: copies of the element arrays
        auto copia = [](std::vector<std::vector<lc_elem_alin_var_t>> &f) {
            lc_alin_var_t *t = (lc_alin_var_t *)calloc(f.size(), sizeof(lc_alin_var_t));
            for (size_t k = 0; k < f.size(); k++) {
                t[k].numElems = (uint16_t)f[k].size();
                t[k].pElemAlinVar = (lc_elem_alin_var_t *)malloc(f[k].size() * sizeof(lc_elem_alin_var_t));
                memcpy(t[k].pElemAlinVar, f[k].data(), f[k].size() * sizeof(lc_elem_alin_var_t));
            }
            return t;
        };
        FILE *prv = tmpfile(), *retal = tmpfile();
        lc_cond_a_no_cond_t pares{};
        const double cotas[3] = {3.0, 6.0, 9.0};
        const lc_plantas_grupo_t grupo{plantas, cotas, 500, 600, 0};
        uint16_t fijos = 0, maxNevab = 0;
        lc_retales_malla_t d{};
        d.elemento_prv = prv, d.numAlinsHorz = (uint16_t)h.size(), d.numAlinsVert = (uint16_t)v.size();
        d.horz = copia(h), d.vert = copia(v);
        d.pares = &pares, d.retal = retal, d.retalini = "/usr/VELK/TEMPORAL/RETALINI.TMP";
        d.nodfijos = "/usr/VELK/FRONT/NODFIJOS.PRV", d.coacc = "/usr/VELK/FRONT/COACC.PRV", d.numGdlFijos = &fijos;
        d.grupo = &grupo, d.hipotesis = &obra, d.parte = 3, d.numCalculo = 1, d.NumHip = 1;
        d.numElementos = elementos, d.maxNevab = &maxNevab;
        const int codigo = termina([&] {
            lc_lee_entorno_barras_sst();
            lc_abre_ficheros_sst(&rutas, 0, 1);
            lc_calcula_retales(&d);
            lc_cierra_ficheros_sst();
        });
        // a refusal leaves the alignments the loop had not freed yet
        if (d.horz != NULL) lc_libera_alineaciones_var(d.numAlinsHorz, d.horz);
        if (d.vert != NULL) lc_libera_alineaciones_var(d.numAlinsVert, d.vert);
        rewind(retal);
        for (;;) {
            uint16_t x, y, nuevos;
            lc_nudosretal_t n{};
            if (codigo != -1 || lc_lee_nudosretal(retal, &x, &y, &nuevos, &n) != 1) break;
            retales->push_back({x, y});
            lc_libera_nudosretal(&n);
        }
        fclose(prv);
        fclose(retal);
        if (fijosModelo != nullptr) *fijosModelo = fijos;
        return codigo;
    }
};

}   // namespace

// 8 vertical alignments (the last without a right line) with patches of 4:
// columns 0..3, 3..7 and 7 alone; the third ends empty and gets no
// sub-structure.  Every node's load went
// to a bar (the loop's own final check), and each patch wrote one use.
TEST_F(Retales, OchoAlineacionesDeCuatroEnCuatroDanTresColumnasYLaTerceraVacia)
{
    columna(2, 2, 7);
    std::vector<std::pair<uint16_t, uint16_t>> r;
    uint32_t elementos = 0;
    ASSERT_EQ(corre(4, &r, &elementos), -1) << razon;
    EXPECT_EQ(r, (std::vector<std::pair<uint16_t, uint16_t>>{{0, 0}, {1, 0}}));
    EXPECT_EQ(elementos, 2u);
    EXPECT_EQ(s_SubEstructurasAdicionales, 2);
    EXPECT_GT(anyadidos[0], 0u) << "the border line's nodes became nodes of the model";
}

// One patch of 16 cells holds the whole strip: without a column or a
// border it has only interior nodes and is refused.
TEST_F(Retales, UnRetalDeSoloNudosInterioresSeRechaza)
{
    std::vector<std::pair<uint16_t, uint16_t>> r;
    uint32_t elementos = 0;
    EXPECT_EQ(corre(16, &r, &elementos), 4);
    EXPECT_NE(razon.find("retal (0, 0)"), std::string::npos) << razon;
    EXPECT_NE(razon.find("nudos interiores que no llegan"), std::string::npos) << razon;
}

// A group of three storeys: the restrained border node (x 11, the border
// line between the first two patch columns, 'A') takes a new general
// number N; its three DOFs go to NODFIJOS.PRV once a storey, each storey's
// 3 c further on (c the mesh's added nodes a storey), with their zeros in
// COACC.PRV; the added-node counter ends at 3 c; each patch has three uses.
TEST_F(Retales, TresPlantasAnyadenSusGradosFijosTresVeces)
{
    columna(2, 2, 7);
    coaccion(11, 2, 'A');
    std::vector<std::pair<uint16_t, uint16_t>> r;
    uint32_t elementos = 0;
    uint16_t fijos = 0;
    ASSERT_EQ(corre(4, &r, &elementos, 3, &fijos), -1) << razon;
    EXPECT_EQ(elementos, 6u);
    const uint32_t c = anyadidos[0];
    ASSERT_GT(c, 0u);
    EXPECT_EQ(s_numNudosAnyadidos, 3 * c);
    lc_nudo_t *n = lc_crea_buffer_nudo();
    lc_lee_nudo((uint32_t)id(11, 2), n);
    const int32_t N = n->nudoGeneral;
    lc_libera_buffer_nudo(n);
    ASSERT_GT(N, 500);
    std::vector<int32_t> esperado;
    for (uint32_t f = 0; f < 3; f++)
        for (int k = 2; k >= 0; k--) esperado.push_back((int32_t)(3 * (N + f * c) - k));
    const std::string nodfijos = UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/NODFIJOS.PRV"));
    std::vector<int32_t> leidos(nodfijos.size() / 4);
    memcpy(leidos.data(), nodfijos.data(), 4 * leidos.size());
    EXPECT_EQ(leidos, esperado);
    EXPECT_EQ(fijos, 9);
    EXPECT_EQ(UnidadPrueba::lee(unidad.en("usr/VELK/FRONT/COACC.PRV")), std::string(9 * 8, '\0'));
}

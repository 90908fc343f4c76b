// The rewrite of a text's coordinate pair in a plot file: a change from the
// short to the long coordinate form moves every later byte and the block
// offsets of the trailer with it, and the file reads back whole with the
// built readers; a keyed text's displacement; a pair already there writes
// nothing; every offset that is not a text's pair, a cut file and a missing
// one are refused with the file as it was.
#include "vplf_lee.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "prueba_salidas.h"
#include "plat_caja.h"
#include "velkio.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

const char *const PLANO = "/usr/VELK/PLANOS/OBRA/T.FPL";
const char *const PLANO_LINUX = "usr/VELK/PLANOS/OBRA/T.FPL";

struct Leido {
    std::string texto, clave;
    double x = 0, y = 0, dx = 0, dy = 0;
    std::vector<int> codigos;   // every record's code, in order
};

class ParcheTexto : public PruebaSalidas {
protected:
    size_t pos_linea = 0, pos_texto = 0, pos_clave = 0;   // where each record's code is
    // Title, block 0 (a line, the text "A" at (80, 20), the keyed text "V1"
    // at (5, 5) with key "K" and displacement (0.5, 0)), block 1 (a line).
    std::string fichero()
    {
        vplan_salida_t *s = vplan_crea_salida_fpl(PLANO);
        FILE *f = s->vplan_file->m_file;
        auto aqui = [&] { fflush(f); return size_t(ftell(f)); };
        vplan_graba_cadena(s, "TITULO");
        vplan_comienza_bloque(s);
        pos_linea = aqui();
        vplan_linea(s, 1, 2, 3, 4);
        pos_texto = aqui();
        vplan_texto_con_longitud(s, "A", 80, 20, 1, 0.01, 0.01, 1.0, 0.0, 0.3);
        pos_clave = aqui();
        vplan_texto_con_clave(s, "V1", 5, 5, 1, 0.01, 0.01, 1.0, 0.0, 0, "K", 0.5, 0);
        vplan_termina_bloque(s);
        vplan_comienza_bloque(s);
        vplan_linea(s, 7, 8, 9, 10);
        vplan_termina_bloque(s);
        vplan_cierra_salida(s);
        return lee(PLANO_LINUX);
    }
    // The file through the built readers, whole, to its trailer.
    static bool lee_todo(Leido *r)
    {
        FILE *f = lc_fopen(PLANO, "rb", "prueba", __LINE__);
        bool bien = false;
        for (;;) {
            BYTE c;
            BOOL fin = FALSO;
            if (vplf_lee_codigo(f, &c, &fin) < 0) break;
            r->codigos.push_back(c);
            int n = 1;
            char *t = nullptr, *k = nullptr;
            if (c == VPLF_FIN) {
                bien = vplf_cola_completa(f) != FALSO;
                break;
            }
            if (c == VPLF_CADENA) n = vplf_lee_cadena(f, &t);
            if (c == VPLF_LINEA) n = vplf_lee_linea(f, nullptr, nullptr, nullptr, nullptr);
            if (c == VPLF_TEXTO) {
                n = vplf_lee_texto(f, &t, &r->x, &r->y, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
                r->texto = t != nullptr ? t : "";
            }
            if (c == VPLF_TEXTO_CON_CLAVE) {
                n = vplf_lee_texto_con_clave(f, &t, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, &k, &r->dx, &r->dy, nullptr);
                r->clave = k != nullptr ? k : "";
            }
            if (t != nullptr) cad_libera(t);
            if (k != nullptr) cad_libera(k);
            if (n <= 0) break;
        }
        lc_fclose(f);
        return bien;
    }
    // Every block offset of the trailer names its FD or FE byte.
    static void bloques_en_su_sitio(const std::string &b, size_t num)
    {
        ASSERT_GE(b.size(), 3u + 8 * num);
        const size_t n = (unsigned char)b[b.size() - 3] | ((unsigned char)b[b.size() - 2] << 8);
        ASSERT_EQ(n, num);
        const size_t cola = b.size() - 3 - 8 * n;
        for (size_t k = 0; k < 2 * n; k++) {
            const unsigned char *q = reinterpret_cast<const unsigned char *>(b.data()) + cola + 4 * k;
            const size_t v = q[0] | (q[1] << 8) | (q[2] << 16) | ((size_t)q[3] << 24);
            ASSERT_LT(v, b.size());
            EXPECT_EQ((unsigned char)b[v], k % 2 == 0 ? 0xFD : 0xFE) << k;
        }
    }
};

// "A" moved from x 80 (8 000 000, short form) to x 90 (9 000 000 > 0x7FFFFF,
// long form): 4 bytes more after the text's X, the rest as it was.
TEST_F(ParcheTexto, DeLaFormaCortaALaLargaElFicheroSeLeeEntero)
{
    const std::string antes = fichero();
    const int32_t pos = (int32_t)(pos_texto + 1 + 2);   // code, "A" and its zero
    int32_t cambio = 0;
    ASSERT_EQ(vplfile_parchea(PLANO, pos, 90, 20, &cambio), VPLF_PARCHE_HECHO);
    EXPECT_EQ(cambio, 4);
    const std::string despues = lee(PLANO_LINUX);
    ASSERT_EQ(despues.size(), antes.size() + 4);
    EXPECT_EQ(despues.substr(0, (size_t)pos), antes.substr(0, (size_t)pos));
    EXPECT_EQ(despues.substr((size_t)pos, 7), std::string("\xFF\xFF\xFF\x40\x54\x89\x00", 7));   // 9 000 000
    // after the pair, every byte up to the trailer moved by 4
    const size_t cola = antes.size() - 3 - 16;
    EXPECT_EQ(despues.substr((size_t)pos + 10, cola - (size_t)pos - 6), antes.substr((size_t)pos + 6, cola - (size_t)pos - 6));
    bloques_en_su_sitio(despues, 2);
    Leido r;
    ASSERT_TRUE(lee_todo(&r));
    EXPECT_EQ(r.texto, "A");
    EXPECT_DOUBLE_EQ(r.x, 90);
    EXPECT_DOUBLE_EQ(r.y, 20);
    EXPECT_EQ(r.clave, "K");
    EXPECT_DOUBLE_EQ(r.dx, 0.5);
    const std::vector<int> codigos = {VPLF_CADENA, VPLF_COMIENZA_BLOQUE, VPLF_LINEA, VPLF_TEXTO, VPLF_TEXTO_CON_CLAVE,
                                      VPLF_TERMINA_BLOQUE, VPLF_COMIENZA_BLOQUE, VPLF_LINEA, VPLF_TERMINA_BLOQUE,
                                      VPLF_FIN};
    EXPECT_EQ(r.codigos, codigos);
    // and back to the short form: the file as it was
    ASSERT_EQ(vplfile_parchea(PLANO, pos, 80, 20, &cambio), VPLF_PARCHE_HECHO);
    EXPECT_EQ(cambio, -4);
    EXPECT_EQ(lee(PLANO_LINUX), antes);
}

// The keyed text's displacement after its key: (0.5, 0) to (1.5, 2); the
// same pair again writes nothing.
TEST_F(ParcheTexto, ElDesplazamientoDeUnTextoConClave)
{
    fichero();
    // code, "V1\0", X Y (3 + 3), justification, height and width (1 + 1),
    // cos and sin (2 + 2), length (3), "K\0"
    const int32_t pos = (int32_t)(pos_clave + 1 + 3 + 6 + 1 + 2 + 4 + 3 + 2);
    ASSERT_EQ(vplfile_parchea(PLANO, pos, 1.5, 2), VPLF_PARCHE_HECHO);
    Leido r;
    ASSERT_TRUE(lee_todo(&r));
    EXPECT_DOUBLE_EQ(r.dx, 1.5);
    EXPECT_DOUBLE_EQ(r.dy, 2);
    EXPECT_DOUBLE_EQ(r.x, 80);
    const std::string ahora = lee(PLANO_LINUX);
    EXPECT_EQ(vplfile_parchea(PLANO, pos, 1.5, 2), VPLF_PARCHE_IGUAL);
    EXPECT_EQ(lee(PLANO_LINUX), ahora);
    // the channel-level entry, the pair first
    EXPECT_EQ(vplan_parchea_fpl(1.5, 2, pos, PLANO), VPLF_PARCHE_IGUAL);
    EXPECT_EQ(vplan_parchea_fpl(2.5, 2, pos, PLANO), VPLF_PARCHE_HECHO);
    ASSERT_TRUE(lee_todo(&r));
    EXPECT_DOUBLE_EQ(r.dx, 2.5);
}

TEST_F(ParcheTexto, LoQueNoEsElParDeUnTextoSeRechazaSinTocarNada)
{
    const std::string antes = fichero();
    const int32_t texto = (int32_t)(pos_texto + 3);
    struct Caso {
        const char *que;
        int32_t pos;
    } casos[] = {
        {"the line's first point", (int32_t)pos_linea + 1},
        {"the text's code", (int32_t)pos_texto},
        {"inside the text's pair", texto + 1},
        {"the text's Y", texto + 3},
        {"past the end", (int32_t)antes.size() + 10},
        {"a negative offset", -1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(vplfile_parchea(PLANO, c.pos, 90, 20), VPLF_PARCHE_RECHAZADO);
        EXPECT_EQ(lee(PLANO_LINUX), antes);
    }
    // a file without its whole trailer, and one that is not there
    escribe(PLANO_LINUX, antes.substr(0, antes.size() - 1));
    EXPECT_EQ(vplfile_parchea(PLANO, texto, 90, 20), VPLF_PARCHE_RECHAZADO);
    EXPECT_EQ(lee(PLANO_LINUX), antes.substr(0, antes.size() - 1));
    EXPECT_EQ(vplfile_parchea("/usr/VELK/PLANOS/OBRA/NADA.FPL", texto, 90, 20), VPLF_PARCHE_RECHAZADO);
    EXPECT_GE(plat_caja_num_mostradas(), 8);   // each refusal said
    EXPECT_NE(std::string(plat_caja_mostrada(0)->texto).find("T.FPL"), std::string::npos);
}

}   // namespace

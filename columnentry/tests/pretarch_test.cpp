// Tests of the prestressed options of the old options archive: without the
// archive, and with one this version does not read.
#include "pretarch.h"

#include <gtest/gtest.h>

#include <cstring>

#include "prueba_informes.h"

namespace {

class ArchivoAntiguo : public PruebaCatalogo {};

// The record is the job's; these tests only see that nothing is written in it.
struct registro_t {
    unsigned char bytes[512];
    pretensadas_t *p() { return reinterpret_cast<pretensadas_t *>(bytes); }
};

TEST_F(ArchivoAntiguo, SinArchivoNadaQueLeerNiAvisar)
{
    registro_t r, antes;
    memset(r.bytes, 0x5A, sizeof r.bytes);
    antes = r;
    EXPECT_FALSE(pret_lee_archivo_antiguo(r.p()));
    EXPECT_EQ(memcmp(r.bytes, antes.bytes, sizeof r.bytes), 0);
    EXPECT_EQ(prueba_cajas_con("pretensadas"), 0);
}

TEST_F(ArchivoAntiguo, UnArchivoQueNoSeLeeLoDiceUnaVezYDejaLasOpciones)
{
    UnidadPrueba::escribe(unidad.en("USR/VELK/ARCHIVO/ARCHIVO.DAT"), std::string(512, '\0'));
    registro_t r, antes;
    memset(r.bytes, 0x5A, sizeof r.bytes);
    antes = r;
    EXPECT_FALSE(pret_lee_archivo_antiguo(r.p()));
    EXPECT_FALSE(pret_lee_archivo_antiguo(r.p()));
    EXPECT_EQ(memcmp(r.bytes, antes.bytes, sizeof r.bytes), 0);
    EXPECT_EQ(prueba_cajas_con("pretensadas del archivo antiguo"), 1);
}

}   // namespace

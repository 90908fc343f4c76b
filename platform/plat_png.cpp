// plat_png.cpp - PNG files through libpng.
//
// libpng reports errors by a long jump back into the function that set it
// up, so the functions that hold a jump point (escribe_flujo, lee_flujo)
// keep no object with a destructor: what they allocate is plain memory held
// in volatile pointers and freed on both ways out.
#include "plat_png.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "plat_fichero.h"
#include "plat_unidad.h"

// Turns plat_imagen_t images into PNG files and back, driving libpng row by row. Writing goes
// through escribe, which resolves the path, has escribe_flujo encode into a temporary file and
// then puts that file in place; reading goes through plat_png_lee, which checks the signature
// before lee_flujo decodes. A libpng failure travels from error_png through a contexto_png_t on
// the caller's stack into the one static text that plat_png_error returns. Both directions share
// that text, so it must be read before the next call.
static char s_error[1024] = "";

// `formato` must hold exactly two %s, path first and detail second; messages without a detail
// still end in %s and pass "". Text beyond the buffer is cut.
static void pon_error(const char *formato, const char *ruta, const char *detalle)
{
    snprintf(s_error, sizeof s_error, formato, ruta ? ruta : "(null)", detalle ? detalle : "");
}

// Message of libpng's last error, for the report.
struct contexto_png_t {
    // The caller empties it before libpng starts, so an empty text afterwards means that libpng
    // gave no reason and a general one is used.
    char mensaje[256];
};

// libpng requires that its error handler never returns, hence the jump as the last step. The
// message is copied first, because the jump abandons the frames it came from.
static void error_png(png_structp png, png_const_charp msg)
{
    contexto_png_t *c = static_cast<contexto_png_t *>(png_get_error_ptr(png));
    if (c != nullptr) snprintf(c->mensaje, sizeof c->mensaje, "%s", msg ? msg : "");
    png_longjmp(png, 1);
}

// Warnings are dropped and the work goes on; without a handler here libpng would use its own
// default one.
static void aviso_png(png_structp, png_const_charp)
{
}

// ---- writing ----

// Writes the image to an open stream; false on a libpng error.
static bool escribe_flujo(FILE *f, const plat_imagen_t *img, contexto_png_t *ctx)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, ctx, error_png, aviso_png);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    png_bytep volatile fila = nullptr;
    // setjmp returns 0 when first called and 1 when error_png jumps back, so this block serves
    // both a missing info and any later error. The test on info comes first, and free accepts the
    // null `fila` of an early failure.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        free(fila);
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    // Three bytes a pixel suit the RGB branch and are more than enough for the packed one-bit
    // rows.
    fila = static_cast<png_bytep>(malloc(size_t(img->ancho) * 3));
    if (fila == nullptr) png_error(png, "sin memoria");
    png_init_io(png, f);
    if (img->bits == 1) {
        // Black and white (printed pages): one bit a pixel, quickly packed;
        // read back as the same two colours.
        png_set_IHDR(png, info, static_cast<png_uint_32>(img->ancho), static_cast<png_uint_32>(img->alto), 1,
                     PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_set_compression_level(png, 1);
        png_write_info(png, info);
        // A width of 13 gives bytes = 2 and enteros = 1: one full byte from the loop below, then
        // five pixels left over.
        const size_t bytes = (size_t(img->ancho) + 7) / 8;
        const size_t enteros = size_t(img->ancho) / 8;
        for (int32_t y = 0; y < img->alto; y++) {
            const uint32_t *p = img->pixeles + int64_t(y) * img->ancho;
            // The leftmost pixel goes to bit 7, the order PNG prescribes, so pixels
            // 1,0,0,0,0,0,0,1 give 0x81.
            for (size_t b = 0; b < enteros; b++, p += 8)   // eight pixels a byte, no branch
                fila[b] = static_cast<png_byte>((p[0] & 1) << 7 | (p[1] & 1) << 6 | (p[2] & 1) << 5 | (p[3] & 1) << 4 |
                                                (p[4] & 1) << 3 | (p[5] & 1) << 2 | (p[6] & 1) << 1 | (p[7] & 1));
            // `p` now stands at the first leftover pixel. With five of them, bits 7 to 3 are
            // filled and the low three stay 0 as padding.
            if (enteros < bytes) {
                png_byte u = 0;
                for (int32_t x = 0; x < img->ancho % 8; x++) u = static_cast<png_byte>(u | (p[x] & 1) << (7 - x));
                fila[enteros] = u;
            }
            png_write_row(png, fila);
        }
        png_write_end(png, info);
        free(fila);
        png_destroy_write_struct(&png, &info);
        return true;
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(img->ancho), static_cast<png_uint_32>(img->alto), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int32_t y = 0; y < img->alto; y++) {
        for (int32_t x = 0; x < img->ancho; x++) {
            plat_color_t c = plat_valor_a_color(img->bits, img->pixeles[int64_t(y) * img->ancho + x]);
            fila[3 * x] = static_cast<png_byte>(PLAT_ROJO(c));
            fila[3 * x + 1] = static_cast<png_byte>(PLAT_VERDE(c));
            fila[3 * x + 2] = static_cast<png_byte>(PLAT_AZUL(c));
        }
        png_write_row(png, fila);
    }
    png_write_end(png, info);
    free(fila);
    png_destroy_write_struct(&png, &info);
    return true;
}

static int escribe(const plat_imagen_t *img, const char *ruta, bool sincroniza)
{
    s_error[0] = '\0';
    if (img == nullptr || img->pixeles == nullptr || img->ancho < 1 || img->alto < 1) {
        pon_error("No hay imagen que escribir en %s%s", ruta, "");
        return -1;
    }
    char sistema[4096];
    if (ruta == nullptr || plat_ruta_sistema(ruta, sistema, sizeof sistema) != 0 || sistema[0] == '\0') {
        pon_error("Nombre de fichero no valido: %s%s", ruta, "");
        return -1;
    }
    // A temporary file beside the final one, renamed over it when complete.
    char plantilla[sizeof sistema + 16];
    // The suffix and its terminator take 11 bytes of the 16 added, so the name is never cut;
    // mkstemp needs the six X at the very end.
    snprintf(plantilla, sizeof plantilla, "%s.tmpXXXXXX", sistema);
    int fd = mkstemp(plantilla);
    if (fd < 0) {
        pon_error("No se puede escribir %s: %s", ruta, strerror(errno));
        return -1;
    }
    // The temporary file is private; the image gets the modes of a file made as usual.
    mode_t mascara = umask(0);
    umask(mascara);
    // umask can only be read by setting it, hence the pair of calls above. With a mask of 022 the
    // mode becomes 0644, where mkstemp alone gives 0600.
    fchmod(fd, 0666 & ~mascara);
    FILE *f = fdopen(fd, "wb");
    if (f == nullptr) {
        pon_error("No se puede escribir %s: %s", ruta, strerror(errno));
        // No stream owns the descriptor yet, so it is closed by hand; from here on fclose does it.
        close(fd);
        unlink(plantilla);
        return -1;
    }
    contexto_png_t ctx;
    ctx.mensaje[0] = '\0';
    bool ok = escribe_flujo(f, img, &ctx);
    if (!ok) pon_error("No se puede escribir %s: %s", ruta, ctx.mensaje[0] ? ctx.mensaje : "error de PNG");
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete contents.
    if (ok && sincroniza && plat_sincroniza(f) != 0) {
        pon_error("No se puede escribir %s: %s", ruta, strerror(errno));
        ok = false;
    }
    // fclose runs whatever happened before, and can itself fail when it flushes the last buffered
    // bytes. Testing `ok` second keeps the first error's message.
    if (fclose(f) != 0 && ok) {
        pon_error("No se puede escribir %s: %s", ruta, strerror(errno));
        ok = false;
    }
    if (ok && plat_renombra(plantilla, sistema) != 0) {
        pon_error("No se puede escribir %s: %s", ruta, strerror(errno));
        ok = false;
    }
    if (!ok) {
        unlink(plantilla);
        return -1;
    }
    // The rename itself is made durable through the folder.
    char *barra = strrchr(sistema, '/');
    // `sistema` is no longer needed as a file name and is cut at its last slash: "/a/b.png" gives
    // "/a". A file directly under the root would leave an empty string, so "/" is passed instead.
    if (barra == nullptr) plat_sincroniza_directorio(".");
    else if (barra == sistema) plat_sincroniza_directorio("/");
    else {
        *barra = '\0';
        plat_sincroniza_directorio(sistema);
    }
    return 0;
}

int plat_png_escribe(const plat_imagen_t *img, const char *ruta) { return escribe(img, ruta, true); }

int plat_png_escribe_nuevo(const plat_imagen_t *img, const char *ruta) { return escribe(img, ruta, false); }

// ---- reading ----

// Reads an image from an open stream, signature already checked; NULL on a
// libpng error or an image too large.
static plat_imagen_t *lee_flujo(FILE *f, contexto_png_t *ctx)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, ctx, error_png, aviso_png);
    if (png == nullptr) return nullptr;
    png_infop info = png_create_info_struct(png);
    png_bytep volatile fila = nullptr;
    plat_imagen_t *volatile img = nullptr;
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        free(fila);
        plat_imagen_libera(img);
        png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        return nullptr;
    }
    png_init_io(png, f);
    // The caller has already read the eight signature bytes from the stream, and libpng must not
    // look for them again.
    png_set_sig_bytes(png, 8);
    // A larger width or height makes png_read_info fail, before any pixel memory is asked for.
    png_set_user_limits(png, 32767, 32767);
    png_read_info(png, info);
    png_uint_32 ancho = png_get_image_width(png, info), alto = png_get_image_height(png, info);
    int tipo = png_get_color_type(png, info);
    png_set_expand(png);        // palette and small greys to 8 bits, transparency to alpha
    png_set_strip_16(png);
    // `tipo` is the type stored in the file, taken before the conversions; palette images need
    // nothing here because the expansion already gives them RGB.
    if (tipo == PNG_COLOR_TYPE_GRAY || tipo == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_strip_alpha(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // `fila` is sized for exactly three bytes a pixel, so any other row layout would write past
    // its end.
    if (png_get_channels(png, info) != 3 || png_get_bit_depth(png, info) != 8 ||
        png_get_rowbytes(png, info) != size_t(ancho) * 3)
        png_error(png, "formato de pixel inesperado");
    img = plat_imagen_crea(static_cast<int32_t>(ancho), static_cast<int32_t>(alto), 32);
    if (img == nullptr) png_error(png, "imagen demasiado grande");
    fila = static_cast<png_bytep>(malloc(size_t(ancho) * 3));
    if (fila == nullptr) png_error(png, "sin memoria");
    int pasadas = png_set_interlace_handling(png);
    for (int p = 0; p < pasadas; p++)
        for (png_uint_32 y = 0; y < alto; y++) {
            uint32_t *destino = img->pixeles + size_t(y) * ancho;
            // In a later pass png_read_row changes only that pass's pixels and leaves the rest of
            // the buffer alone. The row is therefore unpacked from the image first (0x00AABBCC
            // gives AA, BB, CC); otherwise pixels of the previous row would be stored over it.
            if (p > 0) {   // later passes fill in the rows read before
                for (png_uint_32 x = 0; x < ancho; x++) {
                    fila[3 * x] = static_cast<png_byte>(destino[x] >> 16);
                    fila[3 * x + 1] = static_cast<png_byte>(destino[x] >> 8);
                    fila[3 * x + 2] = static_cast<png_byte>(destino[x]);
                }
            }
            png_read_row(png, fila, nullptr);
            for (png_uint_32 x = 0; x < ancho; x++)
                destino[x] = PLAT_RGB(fila[3 * x], fila[3 * x + 1], fila[3 * x + 2]);
        }
    // Reads on to the end of the PNG, so a file cut after its last row is still refused.
    png_read_end(png, nullptr);
    free(fila);
    plat_imagen_t *r = img;
    png_destroy_read_struct(&png, &info, nullptr);
    return r;
}

plat_imagen_t *plat_png_lee(const char *ruta)
{
    s_error[0] = '\0';
    char sistema[4096];
    if (ruta == nullptr || plat_ruta_sistema(ruta, sistema, sizeof sistema) != 0 || sistema[0] == '\0') {
        pon_error("Nombre de fichero no valido: %s%s", ruta, "");
        return nullptr;
    }
    FILE *f = fopen(sistema, "rb");
    if (f == nullptr) {
        pon_error("No se puede leer %s: %s", ruta, strerror(errno));
        return nullptr;
    }
    unsigned char firma[8];
    // A file shorter than eight bytes fails here too. On success the stream stands just after the
    // signature, as lee_flujo expects.
    if (fread(firma, 1, 8, f) != 8 || png_sig_cmp(firma, 0, 8) != 0) {
        pon_error("%s no es una imagen PNG%s", ruta, "");
        fclose(f);
        return nullptr;
    }
    contexto_png_t ctx;
    ctx.mensaje[0] = '\0';
    plat_imagen_t *img = lee_flujo(f, &ctx);
    fclose(f);
    if (img == nullptr) pon_error("La imagen PNG %s esta danyada: %s", ruta, ctx.mensaje[0] ? ctx.mensaje : "error de PNG");
    return img;
}

// The pointer is to the static buffer: not to be freed, and its text changes with the next read or
// write.
const char *plat_png_error(void)
{
    return s_error;
}

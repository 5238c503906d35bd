# Writes the assets into the program without compiling them: an assembler
# file that pulls each file's bytes in with .incbin, one after the other, and a
# C++ table of their names, offsets and sizes for FindResource.
# Run by the build: cmake -DOUT_ASM=... -DOUT_CPP=... -DASSETS=a;b;... -P this
cmake_minimum_required(VERSION 3.25)

# A text as a double-quoted literal, valid both for the assembler and C++.
function(quoted out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

string(CONCAT asm "/* Generated from assets/ by tools/embed_assets.cmake; do not edit. */\n"
        "\t.section .rodata.tavra_assets,\"a\",@progbits\n"
        "\t.balign 16\n"
        "\t.globl tavra_assets\n"
        "\t.hidden tavra_assets\n"
        "\t.type tavra_assets, @object\n"
        "tavra_assets:\n")
set(rows "")
set(offset 0)
foreach(path IN LISTS ASSETS)
  file(SIZE "${path}" size)
  get_filename_component(name "${path}" NAME)
  quoted(qpath "${path}")
  quoted(qname "${name}")
  quoted(qerror "asset changed while the build ran: ${name}")
  math(EXPR offset_end "${offset} + ${size}")
  # The size is checked where the bytes land, so a file that changed after
  # the table was written stops the build instead of shifting every picture.
  string(APPEND asm "\t.incbin ${qpath}\n"
                    "\t.if . - tavra_assets != ${offset_end}\n"
                    "\t.error ${qerror}\n"
                    "\t.endif\n")
  string(APPEND rows "  {${qname}, tavra_assets + ${offset}, ${size}},\n")
  set(offset ${offset_end})
endforeach()
string(APPEND asm "\t.size tavra_assets, . - tavra_assets\n"
                  "\t.section .note.GNU-stack,\"\",@progbits\n")

string(CONCAT cpp "// Generated from assets/ by tools/embed_assets.cmake; do not edit.\n"
        "#include \"form/resources.h\"\n\n"
        "extern \"C\" const uint8_t tavra_assets[];\n\n"
        "namespace {\n"
        "const Resource table[] = {\n"
        "${rows}"
        "  {\"\", nullptr, 0},\n"
        "};\n"
        "}  // namespace\n\n"
        "const Resource* FindResource(const std::string& name) {\n"
        "  for (const Resource& r : table)\n"
        "    if (r.data && name == r.name) return &r;\n"
        "  return nullptr;\n"
        "}\n")

file(WRITE "${OUT_ASM}" "${asm}")
file(WRITE "${OUT_CPP}" "${cpp}")
